#include "model/VerificacaoProjeto.h"

#include "arquivos/ConexaoLimitada.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/Trecho.h"
#include "controls/NumberBox.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "model/TextoGuardado.h"
#include "settings/TS_Cfg.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <cmath>
#include <optional>

namespace VerificacaoProjeto {
namespace {

using ArquivoProjeto::Posicao;
using ArquivoProjeto::Projeto;
using MotivosArquivo::Motivo;
using TextoGuardado::Campo;

struct Faixa {
    const char* campo;
    const char* formato; // the decimals of the box the value goes into
    double minimo, maximo;
    const char* nome;
};

// The riser buttons reach the total rise in centimetres plus one.
constexpr double EspelhoInicialMaximo = 10 * 100 + 1;
// The calculation proposes a thicker slab with no bound of its own; a slab of ten metres is none.
constexpr double EspessuraMaxima = 999;

// The other geometry mode's values are what the geometry applied gave, never typed: only their form is checked.
constexpr double DoOutroModo = 99999.99;

// clang-format off
const Faixa FaixasEST[] = {
    {"tsESTLVT", "0.00", 1, 10, "Desnível Total"},
    {"tsESTLX", "0.00", 0.4, 5, "Largura"},
    {"tsESTSL", "0.00", 0, 9.99, "Separação entre os Lances"},
    {"tsESTH", "0", 5, EspessuraMaxima, "Espessura da Laje"},
    {"tsESTE", "0.00", 1, EspelhoInicialMaximo, "Tamanho Inicial do Espelho"},
    {"tsESTNDP", "0", 0, 2, "Nº de Degraus no Patamar"},
    {"tsESTJ", "0.00", 0, 999.99, "Revestimento"},
    {"tsESTK", "0.00", 0, 999.99, "Sobrecargas"},
    {"tsESTL", "0.00", 0, 999.99, "Ações Variáveis"},
    {"tsESTIC", "0.00", 0.01, 9.99, "Coeficiente de Peso Próprio"},
    {"tsESTJC", "0.00", 0.01, 9.99, "Coeficiente de Revestimento"},
    {"tsESTKC", "0.00", 0.01, 9.99, "Coeficiente de Sobrecargas"},
    {"tsESTLC", "0.00", 0.01, 9.99, "Coeficiente de Ações Variáveis"},
    {"tsESTGeoDataDef", "0", -1, 0, "Modo da Geometria"},
};
// clang-format on

// The widest range the settings allow for a value they limit: whatever settings were in force at Save, the
// value is one the program wrote, and the window's own check judges it against the settings of today.
Faixa faixaDosAjustes(const char* campo, const char* formato, const char* minimo, const char* maximo, const char* nome)
{
    return {campo, formato, TS_Cfg::Procura(QLatin1String(minimo))->limites->minimo,
        TS_Cfg::Procura(QLatin1String(maximo))->limites->maximo, nome};
}

QString texto(double v)
{
    return NumberBox::TextoDoNumero(v);
}

// The first fault found, or an empty text.
class Verificacao {
public:
    QString falha;

    // A stored number brought to its box's decimals, within the limits; null stays null.
    QVariant Numero(const QVariant& v, const Faixa& f, const QString& nome)
    {
        if (v.isNull() || !falha.isEmpty())
            return {};
        const bool numerico = ehNumero(v);
        const double bruto = numerico ? v.toDouble() : 0;
        if (!numerico || !std::isfinite(bruto)) {
            falha = rotulo(nome, f.campo) + QStringLiteral(": valor não numérico.");
            return {};
        }
        // Far outside every limit it is said as stored: single precision would spoil it.
        if (std::fabs(bruto) >= 1e6) {
            falha = foraDosLimites(nome, f, QString::number(bruto, 'g', 7));
            return {};
        }
        const double x = NumberBox::ValorNumerico(float(bruto), QString::fromLatin1(f.formato));
        // Stored in single or double precision, a value of the box reads back as itself in single.
        if (float(x) != float(bruto)) {
            falha = rotulo(nome, f.campo) + QStringLiteral(": ") + NumberBox::TextoDoNumero(float(bruto))
                + QStringLiteral(" tem mais casas decimais do que a caixa mostra.");
            return {};
        }
        if (x < f.minimo || x > f.maximo) {
            falha = foraDosLimites(nome, f, texto(x));
            return {};
        }
        return x;
    }

    // A stored text of the field, named in a fault as the engineer knows it and by the suffix given.
    QVariant Texto(const QVariant& v, const Campo& c, const QString& sufixo = QString())
    {
        if (v.isNull() || !falha.isEmpty())
            return {};
        const QString nome = QString::fromUtf8(c.legenda) + sufixo;
        if (v.metaType().id() != QMetaType::QString)
            falha = rotulo(nome, c.nome) + QStringLiteral(": não é um texto.");
        else if (v.toString().size() > c.tamanho)
            falha = rotulo(nome, c.nome) + QStringLiteral(": mais de %1 caracteres.").arg(c.tamanho);
        else if (TextoGuardado::ComControle(v.toString(), c.linhas))
            falha = rotulo(nome, c.nome) + QStringLiteral(": contém caracteres de controle.");
        return falha.isEmpty() ? v : QVariant();
    }

    // A key number of a row: a whole number within 1 and the count the concept has; with the keys seen,
    // one not seen before under the same parent key.
    int Chave(const QVariant& v, int maximo, const QString& oque, QSet<QString>* vistas = nullptr, int pai = 0)
    {
        if (!falha.isEmpty())
            return 0;
        const double x = ehNumero(v) ? v.toDouble() : 0;
        if (!(x >= 1 && x <= maximo && x == std::floor(x))) {
            falha = oque + QStringLiteral(" ") + Trecho(v.toString()) + QStringLiteral(" não existe nesta concepção.");
            return 0;
        }
        const int n = int(x);
        const QString chave = QStringLiteral("%1/%2").arg(pai).arg(n);
        if (vistas && vistas->contains(chave))
            falha = oque + QStringLiteral(" %1 aparece mais de uma vez.").arg(n);
        if (vistas)
            vistas->insert(chave);
        return n;
    }

private:
    // Stored as a number, not as a text that reads as one.
    static bool ehNumero(const QVariant& v)
    {
        const int tipo = v.metaType().id();
        return tipo == QMetaType::Double || tipo == QMetaType::LongLong || tipo == QMetaType::Int;
    }
    static QString rotulo(const QString& nome, const char* campo)
    {
        return nome + QStringLiteral(" ( ") + QString::fromLatin1(campo) + QStringLiteral(" )");
    }
    static QString foraDosLimites(const QString& nome, const Faixa& f, const QString& valor)
    {
        return rotulo(nome, f.campo) + QStringLiteral(": ") + valor + QStringLiteral(" fora dos limites permitidos [ ")
            + texto(f.minimo) + QStringLiteral(" a ") + texto(f.maximo) + QStringLiteral(" ].");
    }
};

QString lance(int k)
{
    return QStringLiteral(" do %1º Lance").arg(k);
}

bool codigoValido(const QString& codigo)
{
    return codigo.size() == 3 && (codigo[0] == u'0' || codigo[0] == u'1')
        && !TS_OBJ::NomeFormResultados(codigo).isEmpty();
}

// The project's tables that are real tables of the file; a view or a virtual table of the same name would
// run whatever it holds.
QString tabelasReais(const QSqlDatabase& banco, QSet<QString>& reais)
{
    QSqlQuery q(banco);
    if (!q.exec(QStringLiteral("SELECT name, type, rootpage, sql FROM sqlite_master")))
        return Motivo(q.lastError());
    QStringList nomes {QStringLiteral("tsSOMA")};
    for (const TS_Files::Tabela& t : TS_Files::Esquema())
        nomes << QString::fromLatin1(t.nome);
    while (q.next())
        if (nomes.contains(q.value(0).toString()) && q.value(1).toString() == QLatin1String("table")
            && q.value(2).toLongLong() > 0
            && !q.value(3).toString().simplified().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
            reais.insert(q.value(0).toString());
    return q.lastError().isValid() ? Motivo(q.lastError()) : QString();
}

// Every table and field of the project database is there. A database with none of its tables, an empty
// file among them, is not a project at all.
QString faltando(const QSqlDatabase& banco, Extras& extras)
{
    QSet<QString> tabelas;
    if (const QString f = tabelasReais(banco, tabelas); !f.isEmpty())
        return f;
    if (tabelas.isEmpty() || tabelas == QSet<QString> {QStringLiteral("tsSOMA")})
        return MotivosArquivo::NaoEProjeto;
    for (const TS_Files::Tabela& t : TS_Files::Esquema()) {
        const QSqlRecord r
            = tabelas.contains(QString::fromLatin1(t.nome)) ? banco.record(QString::fromLatin1(t.nome)) : QSqlRecord();
        if (r.isEmpty())
            return QStringLiteral("Falta a tabela %1.").arg(QString::fromLatin1(t.nome));
        for (const TS_Files::Campo& c : t.campos)
            if (r.indexOf(QString::fromLatin1(c.nome)) < 0)
                return QStringLiteral("Falta o campo %1 da tabela %2.")
                    .arg(QString::fromLatin1(c.nome), QString::fromLatin1(t.nome));
        if (qstrcmp(t.nome, "tsARM") == 0)
            extras.comBitolas = r.contains(QStringLiteral("tsARMFI"));
    }
    extras.comSoma = tabelas.contains(QStringLiteral("tsSOMA"));
    return {};
}

// The project's fields of a table, and any extra ones named: nothing else of the file is evaluated.
QString colunas(const char* tabela, const QStringList& extras = {})
{
    return TS_Files::ListaDeCampos(*TS_Files::ProcuraTabela(QString::fromLatin1(tabela)), extras);
}

// The rows of one table for the code.
bool seleciona(QSqlQuery& q, const char* tabela, const QString& codigo, const QStringList& extras = {})
{
    return q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE tsESTCOD = ?")
                         .arg(colunas(tabela, extras), QString::fromLatin1(tabela)))
        && (q.addBindValue(codigo), q.exec());
}

QString leEstrutura(const QSqlDatabase& banco, Projeto& p)
{
    QSqlQuery q(banco);
    // Two rows are one too many; a third only tells there are more.
    if (!q.exec(QStringLiteral("SELECT %1 FROM tsEST LIMIT 3").arg(colunas("tsEST"))))
        return Motivo(q.lastError());
    QStringList codigos;
    QSqlRecord linha;
    while (q.next()) {
        codigos << Trecho(q.value(QStringLiteral("tsESTCOD")).toString(), 20);
        linha = q.record();
    }
    if (q.lastError().isValid())
        return Motivo(q.lastError());
    if (codigos.isEmpty())
        return QStringLiteral("O arquivo não guarda nenhum projeto.");
    if (codigos.size() > 2)
        codigos.last() = QString(QChar(0x2026));
    if (codigos.size() > 1)
        return QStringLiteral("O arquivo guarda mais de um projeto (concepções %1).").arg(codigos.join(u", "));
    p.codigo = linha.value(QStringLiteral("tsESTCOD")).toString();
    if (!codigoValido(p.codigo))
        return QStringLiteral("Concepção estrutural inexistente: \"%1\".").arg(Trecho(p.codigo));
    Verificacao v;
    for (const Faixa& f : FaixasEST)
        if (const QVariant x = v.Numero(linha.value(QString::fromLatin1(f.campo)), f, QString::fromUtf8(f.nome));
            !x.isNull())
            p.estrutura.insert(QString::fromLatin1(f.campo), x);
    for (const Campo& c : TextoGuardado::Campos)
        if (qstrcmp(c.tabela, "tsEST") == 0)
            if (const QVariant x = v.Texto(linha.value(QString::fromLatin1(c.nome)), c); !x.isNull())
                p.estrutura.insert(QString::fromLatin1(c.nome), x);
    return v.falha;
}

QString leLances(const QSqlDatabase& banco, Projeto& p)
{
    QSqlQuery q(banco);
    if (!seleciona(q, "tsLAN", p.codigo))
        return Motivo(q.lastError());
    const int n = TS_OBJ::LancesComDados(p.codigo);
    const bool adjacentes = p.codigo.right(2).toInt() >= 50;
    std::vector<std::pair<int, QSqlRecord>> linhas;
    bool comprimentos = false, degraus = false;
    Verificacao v;
    QSet<QString> vistas;
    while (v.falha.isEmpty() && q.next()) {
        const int k = v.Chave(
            q.value(QStringLiteral("tsLANCOD")), TS_OBJ::NumeroLances(p.codigo), QStringLiteral("O lance"), &vistas);
        if (!v.falha.isEmpty() || k > n)
            continue;
        linhas.emplace_back(k, q.record());
        comprimentos |= !q.value(QStringLiteral("tsLANLY")).isNull();
        for (const char* c : {"tsLANE", "tsLANS", "tsLANN"})
            degraus |= !q.value(QString::fromLatin1(c)).isNull();
    }
    if (v.falha.isEmpty() && q.lastError().isValid())
        return Motivo(q.lastError());
    if (!v.falha.isEmpty())
        return v.falha;
    // A file without the mode: the data stored tell it.
    const QVariant modo = p.estrutura.take(QStringLiteral("tsESTGeoDataDef"));
    p.defineGeometria = modo.isNull() ? comprimentos || !degraus : modo.toInt() != 0;
    const double Lx = p.estrutura.value(QStringLiteral("tsESTLX")).toDouble();
    for (const auto& [k, r] : linhas) {
        auto guardaEm = [&](QMap<QString, QVariant>& dados, const Faixa& f) {
            const QVariant x = v.Numero(r.value(QString::fromLatin1(f.campo)), f, QString::fromUtf8(f.nome) + lance(k));
            if (!x.isNull())
                dados.insert(QString::fromLatin1(f.campo), x);
            return x;
        };
        auto guarda = [&](const Faixa& f) { return guardaEm(p.lances[k], f); };
        auto outro = [&](const char* campo, const char* formato, const char* nome) {
            guardaEm(p.outroModo[k], {campo, formato, -DoOutroModo, DoOutroModo, nome});
        };
        if (p.defineGeometria) {
            const QVariant ly = guarda({"tsLANLY", "0.00", 0.01, 20, "Comprimento"});
            if (!ly.isNull() && (k < n || adjacentes) && Lx > 0 && ly.toDouble() <= Lx && v.falha.isEmpty())
                v.falha
                    = QStringLiteral("O Comprimento%1 deve ser maior que a Largura [ %2 ].").arg(lance(k), texto(Lx));
            outro("tsLANE", "0.00", "Espelho");
            outro("tsLANS", "0.00", "Piso");
            outro("tsLANN", "0", "Número de Degraus");
        } else {
            const QVariant e = guarda(faixaDosAjustes("tsLANE", "0.00", "tsCFGESPELINI", "tsCFGESPELFIN", "Espelho"));
            guarda({"tsLANS", "0.00", e.isNull() ? 0 : e.toDouble(), 99.99, "Piso"});
            guarda({"tsLANN", "0", 2, 99, "Número de Degraus"});
            outro("tsLANLY", "0.00", "Comprimento");
        }
    }
    return v.falha;
}

// Each row of a results table of the code, once its row number is checked; up to the first fault.
template <class PorLinha>
QString linhasDeResultado(const QSqlDatabase& banco, const char* tabela, const QString& codigo, Verificacao& v,
    const QStringList& extras, PorLinha porLinha)
{
    QSqlQuery q(banco);
    if (!seleciona(q, tabela, codigo, extras))
        return Motivo(q.lastError());
    while (v.falha.isEmpty() && q.next()) {
        const int k = v.Chave(
            q.value(QStringLiteral("tsLANCOD")), TS_OBJ::NumeroLances(codigo), QStringLiteral("A linha de resultados"));
        if (v.falha.isEmpty())
            porLinha(q, k);
    }
    if (v.falha.isEmpty() && q.lastError().isValid())
        return Motivo(q.lastError());
    return v.falha;
}

QString leResultados(const QSqlDatabase& banco, Projeto& p, bool comBitolas)
{
    Verificacao v;
    QSet<QString> apoios, posicoes;
    const QString f = linhasDeResultado(banco, "tsREAMOM", p.codigo, v, {}, [&](const QSqlQuery& q, int k) {
        const int j = v.Chave(q.value(QStringLiteral("tsREAMOMCOD")), TS_OBJ::NumeroIdsReaMom(p.codigo, qint16(k)),
            QStringLiteral("Na linha %1, o apoio").arg(k), &apoios, k);
        const QVariant nome = v.Texto(q.value(QStringLiteral("tsREAMOMID")), TextoGuardado::Do("tsREAMOMID"),
            QStringLiteral(" %1%2").arg(k).arg(j));
        if (!nome.isNull())
            p.apoios.push_back({k, j, nome.toString()});
    });
    if (!f.isEmpty())
        return f;
    // A file made elsewhere, without the arrangements shown, is calculated whenever its loads are complete.
    p.calculado = !comBitolas;
    const QStringList bitola = comBitolas ? QStringList {QStringLiteral("tsARMFI")} : QStringList();
    return linhasDeResultado(banco, "tsARM", p.codigo, v, bitola, [&](const QSqlQuery& q, int k) {
        const int pos
            = v.Chave(q.value(QStringLiteral("tsARMCOD")), TS_OBJ::NumeroPosicoesArmadura(p.codigo, qint16(k)),
                QStringLiteral("Na linha %1, a posição").arg(k), &posicoes, k);
        const QString sufixo = QStringLiteral(" da Posição %1%2").arg(k).arg(pos);
        Posicao r {k, pos, {}, {}, {}, {}};
        r.numero = v.Texto(q.value(QStringLiteral("tsARMN")), TextoGuardado::Do("tsARMN"), sufixo);
        r.barras = v.Numero(q.value(QStringLiteral("tsARMNB")), {"tsARMNB", "0", 1, 99, ""},
            QStringLiteral("Número de Barras") + sufixo);
        r.espacamento = v.Numero(q.value(QStringLiteral("tsARMESP")),
            faixaDosAjustes("tsARMESP", "0.0", "tsCFGESPMINAS", "tsCFGESPMAXAS", ""),
            QStringLiteral("Espaçamento") + sufixo);
        if (comBitolas)
            r.bitola = v.Texto(q.value(QStringLiteral("tsARMFI")), TextoGuardado::Do("tsARMFI"), sufixo);
        p.calculado |= !r.bitola.isNull();
        p.posicoes.push_back(r);
    });
}

// Rows of another concept, results of a row without its flight row, or a project that went past the
// geometry without the data of every flight: a part of a project, never shown as the whole.
QString cobertura(const QSqlDatabase& banco, const Projeto& p)
{
    // The first value the statement finds for the code, if any; a failure of the engine as its reason.
    QString falha;
    auto primeiro = [&](const char* sql) -> std::optional<QString> {
        QSqlQuery q(banco);
        if (ConexaoLimitada::Executa(q, sql, {p.codigo, p.codigo, p.codigo}) && q.next())
            return Trecho(q.value(0).toString(), 20);
        if (q.lastError().isValid())
            falha = Motivo(q.lastError());
        return std::nullopt;
    };
    if (const auto outro = primeiro("SELECT tsESTCOD FROM tsLAN WHERE tsESTCOD <> ? UNION ALL SELECT tsESTCOD FROM "
                                    "tsREAMOM WHERE tsESTCOD <> ? UNION ALL SELECT tsESTCOD FROM tsARM WHERE "
                                    "tsESTCOD <> ? LIMIT 1"))
        return QStringLiteral("O arquivo guarda dados da concepção \"%1\", que não é a do projeto (%2).")
            .arg(*outro, p.codigo);
    if (const auto linha = primeiro("SELECT tsLANCOD FROM tsREAMOM WHERE tsESTCOD = ? UNION SELECT tsLANCOD FROM "
                                    "tsARM WHERE tsESTCOD = ? EXCEPT SELECT tsLANCOD FROM tsLAN WHERE tsESTCOD = ? "
                                    "LIMIT 1"))
        return QStringLiteral("Falta a linha %1 da tabela tsLAN, a que pertencem os resultados da linha %1.")
            .arg(*linha);
    if (!falha.isEmpty())
        return falha;
    if (!p.estrutura.contains(QStringLiteral("tsESTIC")) && p.apoios.empty() && p.posicoes.empty())
        return {};
    const QStringList campos = p.defineGeometria
        ? QStringList {QStringLiteral("tsLANLY")}
        : QStringList {QStringLiteral("tsLANE"), QStringLiteral("tsLANS"), QStringLiteral("tsLANN")};
    for (int k = 1; k <= TS_OBJ::LancesComDados(p.codigo); ++k)
        for (const QString& c : campos)
            if (!p.lances[k].contains(c))
                return QStringLiteral("Faltam os dados do %1º Lance ( %2 ).").arg(k).arg(c);
    return {};
}

} // namespace

QString Le(const QSqlDatabase& banco, Projeto& p, Extras& extras)
{
    QString f = faltando(banco, extras);
    if (f.isEmpty())
        f = leEstrutura(banco, p);
    if (f.isEmpty())
        f = leLances(banco, p);
    if (f.isEmpty())
        f = leResultados(banco, p, extras.comBitolas);
    if (f.isEmpty())
        f = cobertura(banco, p);
    return f;
}

} // namespace VerificacaoProjeto
