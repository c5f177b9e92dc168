#include "settings/Module_FUNCOES.h"

#include "model/ModuleVAR.h"
#include "settings/TS_Cfg.h"

namespace Module_FUNCOES {

void AplicaConfiguracao(const TS_Cfg::FormularioCfg& f)
{
    TS_Cfg::DefineVigentes(f);
    auto numero = [](const char* chave) { return float(TS_Cfg::Vigente(chave)); };
    TParametrosCalculo& p = ParametrosCalculo;
    p.FatorSecaoMin = numero("tsCFGFATSECMIN") / 100;
    p.Cobertura = numero("tsCFGCOBMIN");
    p.PesoEspecifico = numero("tsCFGCONCPESESP") * 1000;
    p.GamaC = numero("tsCFGCONCMIN");
    p.Fck = numero("tsCFGCONCFCK");
    p.GamaS = numero("tsCFGACOMIN");
    p.GamaF = numero("tsCFGMAJCARGAS");
    p.AlturaMin = numero("tsCFGALTMIN");
    p.TaxaAsMin = numero("tsCFGSECASMIN");
    p.EspMultiplo = numero("tsCFGESPMULT");
    p.EspMaximo = numero("tsCFGESPMAXAS");
    p.EspMinimo = numero("tsCFGESPMINAS");
    p.AsMinHm = TS_Cfg::Vigente("tsCFGASMINHHM") != 0;
    p.BitolaMm = TS_Cfg::Vigente("tsCFGBITOUNID") == 0;
    const bool ca50 = TS_Cfg::Vigente("tsCFGTIPOACO") == 0;
    p.Fyk = ca50 ? 5000 : 6000;
    p.AcoCA50 = ca50;
}

} // namespace Module_FUNCOES
