#include "model/UltimoCalculo.h"

#include "model/ModuleVAR.h"
#include "model/ResumoDoProjeto.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "settings/TS_Cfg.h"

namespace UltimoCalculo {
namespace {

struct Registro {
    QByteArray entradas;
    std::vector<ArquivoProjeto::Arranjo> barras; // none: nothing calculated
} registro;

} // namespace

QByteArray Entradas()
{
    const QString& codigo = ModeloEscada.CodigoConcepcao;
    ResumoDoProjeto i;
    i << codigo << QString::number(TS_OBJ::DefineGeometria);
    for (const TS_Files::Tabela& t : TS_Files::Esquema()) {
        if (qstrcmp(t.nome, "tsEST") != 0 && qstrcmp(t.nome, "tsLAN") != 0)
            continue;
        // The texts (the title block, the loads' descriptions) are the project's: the calculation reads numbers.
        QStringList textos;
        for (const TS_Files::Campo& c : t.campos)
            if (c.tipo == TS_Files::Campo::Texto)
                textos << QString::fromLatin1(c.nome);
        i.Linhas(t, codigo, textos);
    }
    for (const TS_Cfg::Configuracao& c : TS_Cfg::Catalogo())
        if (c.calculo)
            i << QString::number(TS_Cfg::Vigente(c.chave), 'g', 17);
    return i.Resultado();
}

void Registra(QByteArray entradas, std::vector<ArquivoProjeto::Arranjo> barras)
{
    registro = {std::move(entradas), std::move(barras)};
}

void DefineBarras(std::vector<ArquivoProjeto::Arranjo> barras)
{
    registro.barras = std::move(barras);
}

bool Vale(const QByteArray& entradas)
{
    return !registro.barras.empty() && registro.entradas == entradas;
}

std::vector<ArquivoProjeto::Arranjo> Barras(const QByteArray& entradas)
{
    return Vale(entradas) ? registro.barras : std::vector<ArquivoProjeto::Arranjo>();
}

void Esquece()
{
    registro = {};
}

} // namespace UltimoCalculo
