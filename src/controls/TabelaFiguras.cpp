#include "controls/TabelaFiguras.h"

#include <QHash>
#include <QStringList>

#include <array>

namespace TabelaFiguras {
namespace {

// Pictures in the order WAIT, NEXT, BACK, STOP; an empty entry falls to the generic arrows.
using Linha = std::array<const char*, 4>;

const QStringList Palavras = {"WAIT", "NEXT", "BACK", "STOP"};
const Linha Setas = {"ImgArrowsWait", "ImgArrowsNext", "ImgArrowsBack", "ImgArrowsStop"};

const QHash<QString, Linha>& tabela()
{
    static const QHash<QString, Linha> t = {
        {"buttonconceptoobrig", {"ImgGeometNextWait", "ImgGeometNextOk", "", "ImgGeometNextStop"}},
        {"buttonobrigtoconcep", {"ImgConcepBackWait", "", "ImgConcepBackOk", "ImgConcepBackStop"}},
        {"buttoncargastogeo", {"ImgGeometBackWait", "", "ImgGeometBackOk", "ImgGeometBackStop"}},
        {"buttongeotocargas", {"ImgCargasWait", "ImgCargasNext", "", "ImgCargasStop"}},
        {"buttonrestocargas", {"ImgCargasWait", "", "ImgCargasBack", "ImgCargasStop"}},
        {"buttoncargastoresult", {"ImgResultWait", "ImgResultNext", "ImgResultNext", "ImgResultStop"}},
        {"buttonresplot", {"ImgCadWait", "ImgCadNext", "", "ImgCadStop"}},
        {"buttonresprint", {"ImgPrtWait", "ImgPrtNext", "", "ImgPrtStop"}},
        {"buttontoolnew", {"imgnewwait", "imgnewnext", "", "imgnewstop"}},
        {"buttontoolopen", {"imgopenwait", "imgopennext", "", "imgopenstop"}},
        {"buttoncfgrecall", {"imgopenwait", "imgopennext", "", "imgopenstop"}},
        {"buttontoolsave", {"imgsavewait", "imgsavenext", "", "imgsavestop"}},
        {"buttoncfgsave", {"imgsavewait", "imgsavenext", "", "imgsavestop"}},
        {"buttontoolcalc", {"imgcalcwait", "imgcalcnext", "", "imgcalcstop"}},
        {"buttontoolcfg", {"imgcfgwait", "imgcfgnext", "", "imgcfgstop"}},
        {"buttontoolleg", {"imglegendawait", "imglegendanext", "", "imglegendastop"}},
        {"buttontoolprint", {"ImgPrintWait", "ImgPrintNext", "", "ImgPrintStop"}},
        {"buttontoolcadexe", {"imgcadexewait", "imgcadexenext", "", "imgcadexestop"}},
        {"buttontoolconcept", {"imgconceptwait", "imgconceptnext", "", "imgconceptstop"}},
        {"buttontoolgeo", {"imggeowait", "imggeonext", "", "imggeostop"}},
        {"buttontoolcarg", {"imgcargwait", "imgcargnext", "", "imgcargstop"}},
        {"buttontoolres", {"imgreswait", "imgresnext", "", "imgresstop"}},
        {"buttontoolhelp", {"imghelpwait", "imghelpnext", "", "imghelpstop"}},
    };
    return t;
}

} // namespace

bool PalavraComFigura(const QString& palavra)
{
    return Palavras.contains(palavra);
}

QString Figura(const QString& nomeBotao, const QString& palavra)
{
    const qsizetype i = Palavras.indexOf(palavra);
    if (i < 0)
        return QString();
    const auto linha = tabela().constFind(nomeBotao.toLower());
    const char* figura = linha != tabela().constEnd() ? (*linha)[i] : "";
    return QString::fromLatin1(*figura ? figura : Setas[i]);
}

} // namespace TabelaFiguras
