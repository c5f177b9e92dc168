#include "model/Etapas.h"

#include "arquivos/Trecho.h"
#include "model/ArquivoProjeto.h"
#include "model/CamposLegenda.h"
#include "model/ModuleVAR.h"
#include "model/ResumoDoProjeto.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "model/UltimoCalculo.h"
#include "platform/Mensagens.h"

#include <QStringList>

#include <algorithm>
#include <bitset>

namespace Etapas {
namespace {

// The parts that X's took since the project was last read from or written to its file.
std::bitset<std::size(Partes)> descartadas;

// The step whose window shows the part.
Etapa etapaDa(Parte parte)
{
    return parte == Parte::Geometria ? Etapa::Geometria : parte == Parte::Cargas ? Etapa::Cargas : Etapa::Resultados;
}

// The fields of table tsEST the loads window stores.
const QStringList CamposCargas = {QStringLiteral("tsESTJ"), QStringLiteral("tsESTK"), QStringLiteral("tsESTL"),
    QStringLiteral("tsESTIC"), QStringLiteral("tsESTJC"), QStringLiteral("tsESTKC"), QStringLiteral("tsESTLC"),
    QStringLiteral("tsESTJDESC"), QStringLiteral("tsESTKDESC"), QStringLiteral("tsESTLDESC")};

const TS_Files::Tabela& tabelaEST()
{
    return *TS_Files::ProcuraTabela(QStringLiteral("tsEST"));
}

// Every field of table tsEST but the concept code, the title block and the loads: the geometry's (the settings'
// fields, never written, go with them).
QStringList camposDaGeometria()
{
    QStringList campos;
    for (const TS_Files::Campo& c : tabelaEST().campos) {
        const QString nome = QString::fromLatin1(c.nome);
        const bool legenda = std::any_of(std::begin(CamposLegenda), std::end(CamposLegenda),
            [&nome](const CampoLegenda& l) { return nome == QLatin1String(l.texto.nome); });
        if (nome != QLatin1String("tsESTCOD") && !legenda && !CamposCargas.contains(nome))
            campos << nome;
    }
    return campos;
}

// Where the project database keeps a part: the rows of its tables, and its fields of table tsEST. The bars are the
// last calculation's; the counts and spacings the results window stored cell by cell go with the position numbers'
// rows.
struct Lugar {
    QStringList tabelas;
    QStringList campos;
};
Lugar lugar(Parte parte)
{
    switch (parte) {
    case Parte::Geometria:
        return {{QStringLiteral("tsLAN")}, camposDaGeometria()};
    case Parte::Cargas:
        return {{}, CamposCargas};
    case Parte::Nomes:
        return {{QStringLiteral("tsREAMOM")}, {}};
    case Parte::Numeros:
        return {{QStringLiteral("tsARM")}, {}};
    case Parte::Barras:
        break;
    }
    return {};
}

// The counts and spacings stored cell by cell, which the file never keeps: it keeps the accepted bars apart.
const QStringList ForaDoArquivo = {QStringLiteral("tsARMNB"), QStringLiteral("tsARMESP")};

// The fields of table tsEST but those given.
QStringList outrosCampos(const QStringList& campos)
{
    QStringList outros;
    for (const TS_Files::Campo& c : tabelaEST().campos)
        if (!campos.contains(QLatin1String(c.nome)))
            outros << QString::fromLatin1(c.nome);
    return outros;
}

// Whether the X of the step's window takes the part.
bool leva(Etapa etapa, Parte parte)
{
    return etapa != Etapa::Resultados && etapaDa(parte) >= etapa;
}

void avisa(const ResultadoArquivo& r)
{
    if (r.Numero != 0)
        Mensagens::Atual().Critica(QStringLiteral("ATENÇÃO!"),
            QStringLiteral("O banco de dados do projeto ") + TrechoDoCaminho(r.Arquivo)
                + QStringLiteral(" não apagou os dados que as janelas fechadas descartaram.") + QChar(13)
                + r.Descricao);
}

} // namespace

QString Nome(Parte parte)
{
    static const char* const nomes[]
        = {"a geometria", "as cargas", "os nomes das vigas de apoio", "os números das posições", "as barras"};
    return QString::fromUtf8(nomes[std::size_t(parte)]);
}

void FechadaPeloX(Etapa etapa)
{
    QStringList tabelas, campos;
    for (Parte p : Partes)
        if (leva(etapa, p)) {
            descartadas.set(std::size_t(p));
            tabelas << lugar(p).tabelas;
            campos << lugar(p).campos;
        }
    if (!tabelas.isEmpty() || !campos.isEmpty())
        avisa(TS_OBJ::Esquece(tabelas, campos));
    // Nor does the next calculation bring back the bars chosen for the results that went.
    if (leva(etapa, Parte::Barras))
        UltimoCalculo::Esquece();
}

void Aplicada()
{
    UltimoCalculo::Anula();
    avisa(TS_OBJ::EsqueceEtapas());
}

bool Descartada(Parte parte)
{
    return descartadas.test(std::size_t(parte));
}

void Guardado()
{
    descartadas.reset();
}

Conteudo DoProjeto()
{
    const QString& codigo = ModeloEscada.CodigoConcepcao;
    Conteudo c;
    QStringList dasPartes;
    for (Parte p : Partes) {
        if (p == Parte::Barras) {
            c.partes[std::size_t(p)] = ResumoDasBarras(UltimoCalculo::Arranjos());
            continue;
        }
        const Lugar l = lugar(p);
        ResumoDoProjeto r;
        if (!l.campos.isEmpty())
            r.Linhas(tabelaEST(), codigo, outrosCampos(l.campos));
        for (const QString& tabela : l.tabelas)
            r.Linhas(*TS_Files::ProcuraTabela(tabela), codigo, ForaDoArquivo);
        c.partes[std::size_t(p)] = r.Resultado();
        dasPartes << l.campos;
    }
    ResumoDoProjeto resto;
    resto << codigo << QString::number(TS_OBJ::DefineGeometria);
    resto.Linhas(tabelaEST(), codigo, dasPartes);
    c.resto = resto.Resultado();
    return c;
}

QByteArray ResumoDasBarras(const std::vector<ArquivoProjeto::Arranjo>& arranjos)
{
    ResumoDoProjeto r;
    for (const ArquivoProjeto::Arranjo& a : arranjos) {
        const ArquivoProjeto::Guardadas g = ArquivoProjeto::NoArquivo(a.aceita);
        r << QString::number(a.linha) << QString::number(a.posicao) << g.barras.toString() << g.bitola
          << g.espacamento.toString();
    }
    return r.Resultado();
}

bool Vazia(const QByteArray& resumo)
{
    return resumo == ResumoDoProjeto().Resultado();
}

} // namespace Etapas
