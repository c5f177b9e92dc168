#pragma once

namespace TS_Cfg {
class FormularioCfg;
}

namespace Module_FUNCOES {

// Copies the settings window's values into ParametrosCalculo, as the calculation uses them.
void AplicaConfiguracao(const TS_Cfg::FormularioCfg& formulario);

} // namespace Module_FUNCOES
