#include "outputs/ui/EnviaComandoCAD.h"

#include "arquivos/Trecho.h"
#include "controls/TaskBar_Module.h"
#include "controls/Util.h"
#include "outputs/ComandosCAD.h"
#include "outputs/ui/FormPicAs.h"
#include "outputs/ui/FormSetCad.h"
#include "platform/Mensagens.h"
#include "platform/PlataformaCAD.h"
#include "platform/ui/Janelas.h"
#include "settings/ModuleCFGFile.h"

namespace {
QString semBrancosAFinal(QString texto)
{
    while (texto.endsWith(u' '))
        texto.chop(1);
    return texto;
}

QString cfg(const char* chave)
{
    return semBrancosAFinal(ModuleCFGFile::LeCfg(QString::fromLatin1(chave)));
}

void abreSelecao()
{
    FormSetCad* f = Janela<FormSetCad>();
    f->setWindowTitle(QStringLiteral("Localizar Plataforma CAD"));
    f->Mostra();
}
} // namespace

bool EnviaComandoCAD(int indice)
{
    const ModuleCFGFile::ValoresCfg lidos
        = ModuleCFGFile::LeCfgs({QStringLiteral("NameCAD"), QStringLiteral("PathCAD")});
    // A file that cannot be read is no platform unchosen: the engineer is told why, not asked to choose again.
    if (lidos.erro.Numero != 0) {
        Mensagens::Atual().Critica(QStringLiteral("ATENÇÃO!"), ModuleCFGFile::NaoLido(lidos.erro));
        return false;
    }
    const QString nome = semBrancosAFinal(ModuleCFGFile::Aceito(lidos.valores, QStringLiteral("NameCAD")));
    const QString caminho = semBrancosAFinal(ModuleCFGFile::Aceito(lidos.valores, QStringLiteral("PathCAD"), true));
    // No platform chosen yet: an empty name would match every window, so the choice comes first.
    if (nome.isEmpty() || caminho.isEmpty()) {
        abreSelecao();
        return false;
    }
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
    if (!cad.Digita(ComandosCAD::Comando(indice))) {
        Mensagens::Atual().Critica(QStringLiteral("ATENÇÃO!"),
            QStringLiteral("A plataforma CAD não recebeu o comando ") + ComandosCAD::Comando(indice)
                + QStringLiteral("."));
        return false;
    }
    return true;
}

void AvisaFalhaCAD(int tipo)
{
    if (tipo != 2)
        return;
    const QString nome = Trecho(cfg("NameCAD"));
    Mensagens::Atual().Critica(QStringLiteral("ATENÇÃO!"),
        QStringLiteral("O Tessarindo não inicializou o ") + nome + QStringLiteral(".") + QChar(13)
            + QStringLiteral("O Caminho especificado para o ") + nome + QStringLiteral(" está incorreto."));
    abreSelecao();
}
