#pragma once

namespace TS_Cfg {
class FormularioCfg;
}

namespace Module_FUNCOES {

// The settings window's values come into force, and into ParametrosCalculo as the calculation uses them.
void AplicaConfiguracao(const TS_Cfg::FormularioCfg& formulario);

} // namespace Module_FUNCOES
