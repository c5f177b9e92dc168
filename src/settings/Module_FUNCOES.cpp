#include "settings/Module_FUNCOES.h"

#include "controls/NumberBox.h"
#include "model/ModuleVAR.h"
#include "settings/TS_Cfg.h"

namespace Module_FUNCOES {

void AplicaConfiguracao(const TS_Cfg::FormularioCfg& f)
{
    auto numero = [&f](const char* chave, const char* formato) {
        return float(NumberBox::ValorNumerico(f.Texto(QString::fromLatin1(chave)), QString::fromLatin1(formato)));
    };
    TParametrosCalculo& p = ParametrosCalculo;
    p.FatorSecaoMin = numero("tsCFGFATSECMIN", "0.00") / 100;
    p.Cobertura = numero("tsCFGCOBMIN", "0.0");
    p.PesoEspecifico = numero("tsCFGCONCPESESP", "0.00") * 1000;
    p.GamaC = numero("tsCFGCONCMIN", "0.00");
    p.Fck = numero("tsCFGCONCFCK", "0");
    p.GamaS = numero("tsCFGACOMIN", "0.00");
    p.GamaF = numero("tsCFGMAJCARGAS", "0.00");
    p.AlturaMin = numero("tsCFGALTMIN", "0");
    p.TaxaAsMin = numero("tsCFGSECASMIN", "0.00");
    p.EspMultiplo = numero("tsCFGESPMULT", "0.0");
    p.EspMaximo = numero("tsCFGESPMAXAS", "0.0");
    p.EspMinimo = numero("tsCFGESPMINAS", "0.0");
    p.AsMinHm = f.Indice(QStringLiteral("tsCFGASMINHHM")) != 0;
    p.BitolaMm = f.Indice(QStringLiteral("tsCFGBITOUNID")) == 0;
    const bool ca50 = f.Indice(QStringLiteral("tsCFGTIPOACO")) == 0;
    p.Fyk = ca50 ? 5000 : 6000;
    p.AcoCA50 = ca50;
}

} // namespace Module_FUNCOES
