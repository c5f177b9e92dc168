#include "model/UltimoCalculo.h"

#include "model/ArquivoProjeto.h"
#include "model/LimitesDasBarras.h"
#include "model/ModuleVAR.h"
#include "model/ResumoDoProjeto.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "settings/TS_Cfg.h"

namespace UltimoCalculo {
namespace {

using ArquivoProjeto::Armadura;
using ArquivoProjeto::Arranjo;

struct Registro {
    QString codigo;
    QByteArray entradas; // empty once the calculation stands no more
    std::vector<Arranjo> arranjos; // none: nothing calculated
    std::vector<Armadura> proprias; // the bars the calculation gave each arrangement's position
} registro;

bool temBarras(const Armadura& a)
{
    return !a.bitola.isEmpty();
}

void julga(Arranjo& a, const Armadura& mostrada)
{
    a.mostrada = mostrada;
    if (temBarras(mostrada) && LimitesDasBarras::Aceitas(mostrada))
        a.aceita = mostrada;
}

} // namespace

QByteArray Entradas()
{
    const QString& codigo = ModeloEscada.CodigoConcepcao;
    QStringList vigentes;
    for (const TS_Cfg::Configuracao& c : TS_Cfg::Catalogo())
        if (c.calculo)
            vigentes << QString::number(TS_Cfg::Vigente(c.chave), 'g', 17);
    // The project database is read again only where what it holds may have changed since the last reading: the checks
    // that follow every value typed ask for the same inputs many times over.
    struct Lidas {
        TS_Files::Versao versao;
        QString codigo;
        bool geometria = false;
        QStringList vigentes;
        QByteArray entradas;
    };
    static Lidas ultimas;
    const Lidas agora {TS_Files::VersaoDoBanco(), codigo, TS_OBJ::DefineGeometria, vigentes, {}};
    if (!ultimas.entradas.isEmpty() && ultimas.versao == agora.versao && ultimas.codigo == agora.codigo
        && ultimas.geometria == agora.geometria && ultimas.vigentes == agora.vigentes)
        return ultimas.entradas;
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
    for (const QString& v : vigentes)
        i << v;
    ultimas = agora;
    ultimas.entradas = i.Resultado();
    return ultimas.entradas;
}

void Substitui(QByteArray entradas, const std::vector<Arranjo>& mostrados)
{
    registro = {ModeloEscada.CodigoConcepcao, std::move(entradas), {}, {}};
    for (const Arranjo& m : mostrados) {
        Arranjo a {m.linha, m.posicao, {}, {}};
        julga(a, m.mostrada);
        registro.arranjos.push_back(a);
        registro.proprias.push_back(m.mostrada);
    }
}

void Julga(const Arranjo& mostrado)
{
    for (Arranjo& a : registro.arranjos)
        if (a.linha == mostrado.linha && a.posicao == mostrado.posicao)
            julga(a, mostrado.mostrada);
}

bool Vale(const QByteArray& entradas)
{
    return !registro.arranjos.empty() && registro.entradas == entradas;
}

std::vector<Arranjo> Arranjos(const QByteArray& entradas)
{
    return Vale(entradas) ? registro.arranjos : std::vector<Arranjo>();
}

std::vector<Arranjo> Registradas()
{
    return registro.arranjos;
}

Situacao SituacaoDosResultados(const QByteArray& entradas)
{
    if (!Vale(entradas))
        return Situacao::SemResultados;
    Situacao s = Situacao::Entregavel;
    for (const Arranjo& a : registro.arranjos) {
        // A position without bars shows no count or spacing to refuse.
        if (!temBarras(a.mostrada))
            s = Situacao::SemBarras;
        else if (!LimitesDasBarras::Aceitas(a.mostrada))
            return Situacao::Recusada;
    }
    return s;
}

std::vector<Arranjo> EscolhasPerdidas(const QByteArray& entradas)
{
    std::vector<Arranjo> perdidas;
    if (Vale(entradas) || registro.codigo != ModeloEscada.CodigoConcepcao)
        return perdidas;
    for (std::size_t i = 0; i < registro.arranjos.size(); ++i)
        if (temBarras(registro.arranjos[i].aceita)
            && ArquivoProjeto::NoArquivo(registro.arranjos[i].aceita)
                != ArquivoProjeto::NoArquivo(registro.proprias[i]))
            perdidas.push_back(registro.arranjos[i]);
    return perdidas;
}

void Anula()
{
    registro.entradas.clear();
}

void Esquece()
{
    registro = {};
}

} // namespace UltimoCalculo
