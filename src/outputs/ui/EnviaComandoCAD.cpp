#include "outputs/ui/EnviaComandoCAD.h"

#include "outputs/ComandosCAD.h"
#include "outputs/ui/FormPicAs.h"
#include "platform/Mensagens.h"
#include "platform/PlataformaCAD.h"
#include "platform/ui/Janelas.h"
#include "settings/ModuleCFGFile.h"
#include "shell/TaskBar_Module.h"
#include "shell/Util.h"

namespace {
QString semBrancosAFinal(QString texto)
{
    while (texto.endsWith(u' '))
        texto.chop(1);
    return texto;
}
} // namespace

bool EnviaComandoCAD(int indice)
{
    const QString nome = semBrancosAFinal(ModuleCFGFile::LeCfg(QStringLiteral("NameCAD")));
    const QString caminho = semBrancosAFinal(ModuleCFGFile::LeCfg(QStringLiteral("PathCAD")));
    PlataformaCAD& cad = PlataformaCAD::Atual();
    if (!cad.AtivaPorTitulo(nome)) {
        const quint64 janela
            = TaskBar_Module::ProcuraJanela(nome + QStringLiteral(" - ["), Janela<FormPicAs>()->TaskList);
        if (janela == 0) {
            // A platform started here runs the start command from its start-up block by itself.
            if (cad.Inicia(caminho) == PlataformaCAD::Partida::Inexistente)
                AvisaFalhaCAD(2);
            return false;
        }
        cad.Maximiza(janela);
        Util::Espera(1);
    }
    cad.Digita(ComandosCAD::Comando(indice));
    return true;
}

void AvisaFalhaCAD(int tipo)
{
    if (tipo != 2)
        return;
    const QString nome = semBrancosAFinal(ModuleCFGFile::LeCfg(QStringLiteral("NameCAD")));
    Mensagens::Atual().Critica(QStringLiteral("ATENÇÃO!"),
        QStringLiteral("O Tessarindo não inicializou o ") + nome + QStringLiteral(".") + QChar(13)
            + QStringLiteral("O Caminho especificado para o ") + nome + QStringLiteral(" está incorreto."));
}
