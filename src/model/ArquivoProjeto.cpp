#include "model/ArquivoProjeto.h"

#include "controls/NumberBox.h"
#include "model/ArquivoDestino.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "platform/Mensagens.h"
#include "settings/TS_Cfg.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace ArquivoProjeto {
namespace {

// A connection of its own to a file, closed and removed when it goes; every query on it must go first.
class Conexao {
public:
    Conexao(const char* nome, const QString& arquivo, const QString& opcoes)
        : nome(QString::fromLatin1(nome))
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), this->nome);
        b.setConnectOptions(opcoes);
        b.setDatabaseName(arquivo);
        b.open();
    }
    ~Conexao()
    {
        QSqlDatabase::database(nome, false).close();
        QSqlDatabase::removeDatabase(nome);
    }
    QSqlDatabase Banco() const { return QSqlDatabase::database(nome, false); }

private:
    QString nome;
};

// A fault of the file's content; the driver's own faults carry its number.
constexpr qint16 ConteudoInvalido = 1;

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

struct Comprimento {
    const char* campo;
    int maximo;
    const char* nome;
    bool linhas = false; // line breaks belong to the text
};
const Comprimento TextosEST[] = {
    {"tsESTJDESC", 20, "Descrição do Revestimento"},
    {"tsESTKDESC", 20, "Descrição das Sobrecargas"},
    {"tsESTLDESC", 20, "Descrição das Ações Variáveis"},
    {"tsESTPROJ", 55, "Nome do Projeto"},
    {"tsESTCLI", 55, "Cliente"},
    {"tsESTEND", 55, "Endereço da Obra"},
    {"tsESTRESP", 55, "Responsável"},
    {"tsESTOBS", 165, "Observações", true},
};

// The widest range the settings allow for a value they limit: whatever settings were in force at Save, the
// value is one the program wrote, and the window's own check judges it against the settings of today.
Faixa faixaDosAjustes(const char* campo, const char* formato, const char* minimo, const char* maximo, const char* nome)
{
    return {campo, formato, TS_Cfg::Procura(QLatin1String(minimo))->limites->minimo,
        TS_Cfg::Procura(QLatin1String(maximo))->limites->maximo, nome};
}

bool controle(QChar c, bool linhas)
{
    return (c.unicode() < 0x20 && c != u'\t' && !(linhas && (c == u'\r' || c == u'\n'))) || c.unicode() == 0x7f;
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

    QVariant Texto(const QVariant& v, const Comprimento& c, const QString& nome)
    {
        if (v.isNull() || !falha.isEmpty())
            return {};
        if (v.metaType().id() != QMetaType::QString)
            falha = rotulo(nome, c.campo) + QStringLiteral(": não é um texto.");
        else if (v.toString().size() > c.maximo)
            falha = rotulo(nome, c.campo) + QStringLiteral(": mais de %1 caracteres.").arg(c.maximo);
        else if (const QString t = v.toString();
                 std::any_of(t.begin(), t.end(), [&c](QChar x) { return controle(x, c.linhas); }))
            falha = rotulo(nome, c.campo) + QStringLiteral(": contém caracteres de controle.");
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

QString naoEProjeto()
{
    return QStringLiteral("Não é um banco de dados de projeto do Tessarindo.");
}

QString danificado()
{
    return QStringLiteral("O arquivo do projeto está danificado.");
}

QString naoEBanco()
{
    return QStringLiteral("O arquivo não é um banco de dados.");
}

// What an engine failure says of the file, in the engineer's words.
QString motivo(const QSqlError& e)
{
    switch (e.nativeErrorCode().toInt() & 0xff) {
    case SQLITE_INTERRUPT:
        return QStringLiteral("O arquivo do projeto está danificado: a leitura não terminou no tempo permitido.");
    case SQLITE_NOTADB:
        return naoEBanco();
    case SQLITE_TOOBIG:
    case SQLITE_NOMEM:
        return QStringLiteral("O arquivo guarda um valor grande demais para um projeto.");
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return QStringLiteral("Não foi possível ler o arquivo.");
    default:
        return danificado();
    }
}

// The project's tables that are real tables of the file; a view or a virtual table of the same name would
// run whatever it holds.
QString tabelasReais(const QSqlDatabase& banco, QSet<QString>& reais)
{
    QSqlQuery q(banco);
    if (!q.exec(QStringLiteral("SELECT name, type, rootpage, sql FROM sqlite_master")))
        return motivo(q.lastError());
    QStringList nomes {QStringLiteral("tsSOMA")};
    for (const TS_Files::Tabela& t : TS_Files::Esquema())
        nomes << QString::fromLatin1(t.nome);
    while (q.next())
        if (nomes.contains(q.value(0).toString()) && q.value(1).toString() == QLatin1String("table")
            && q.value(2).toLongLong() > 0
            && !q.value(3).toString().simplified().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
            reais.insert(q.value(0).toString());
    return q.lastError().isValid() ? motivo(q.lastError()) : QString();
}

// Every table and field of the project database is there. A database with none of its tables, an empty
// file among them, is not a project at all.
QString faltando(const QSqlDatabase& banco)
{
    QSet<QString> tabelas;
    if (const QString f = tabelasReais(banco, tabelas); !f.isEmpty())
        return f;
    if (tabelas.isEmpty() || tabelas == QSet<QString> {QStringLiteral("tsSOMA")})
        return naoEProjeto();
    for (const TS_Files::Tabela& t : TS_Files::Esquema()) {
        const QSqlRecord r
            = tabelas.contains(QString::fromLatin1(t.nome)) ? banco.record(QString::fromLatin1(t.nome)) : QSqlRecord();
        if (r.isEmpty())
            return QStringLiteral("Falta a tabela %1.").arg(QString::fromLatin1(t.nome));
        for (const TS_Files::Campo& c : t.campos)
            if (r.indexOf(QString::fromLatin1(c.nome)) < 0)
                return QStringLiteral("Falta o campo %1 da tabela %2.")
                    .arg(QString::fromLatin1(c.nome), QString::fromLatin1(t.nome));
    }
    return {};
}

// The project's fields of a table, and any extra ones named: nothing else of the file is evaluated.
QString colunas(const char* tabela, const QStringList& extras = {})
{
    QStringList c;
    for (const TS_Files::Campo& f : TS_Files::ProcuraTabela(QString::fromLatin1(tabela))->campos)
        c << QString::fromLatin1(f.nome);
    return (c + extras).join(QStringLiteral(", "));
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
        return motivo(q.lastError());
    QStringList codigos;
    QSqlRecord linha;
    while (q.next()) {
        codigos << Trecho(q.value(QStringLiteral("tsESTCOD")).toString(), 20);
        linha = q.record();
    }
    if (q.lastError().isValid())
        return motivo(q.lastError());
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
    for (const Comprimento& c : TextosEST)
        if (const QVariant x = v.Texto(linha.value(QString::fromLatin1(c.campo)), c, QString::fromUtf8(c.nome));
            !x.isNull())
            p.estrutura.insert(QString::fromLatin1(c.campo), x);
    return v.falha;
}

QString leLances(const QSqlDatabase& banco, Projeto& p)
{
    QSqlQuery q(banco);
    if (!seleciona(q, "tsLAN", p.codigo))
        return motivo(q.lastError());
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
        return motivo(q.lastError());
    if (!v.falha.isEmpty())
        return v.falha;
    // A file without the mode: the data stored tell it.
    const QVariant modo = p.estrutura.take(QStringLiteral("tsESTGeoDataDef"));
    p.defineGeometria = modo.isNull() ? comprimentos || !degraus : modo.toInt() != 0;
    const double Lx = p.estrutura.value(QStringLiteral("tsESTLX")).toDouble();
    for (const auto& [k, r] : linhas) {
        QMap<QString, QVariant>& dados = p.lances[k];
        auto guarda = [&](const Faixa& f) {
            const QVariant x = v.Numero(r.value(QString::fromLatin1(f.campo)), f, QString::fromUtf8(f.nome) + lance(k));
            if (!x.isNull())
                dados.insert(QString::fromLatin1(f.campo), x);
            return x;
        };
        if (p.defineGeometria) {
            const QVariant ly = guarda({"tsLANLY", "0.00", 0.01, 20, "Comprimento"});
            if (!ly.isNull() && (k < n || adjacentes) && Lx > 0 && ly.toDouble() <= Lx && v.falha.isEmpty())
                v.falha
                    = QStringLiteral("O Comprimento%1 deve ser maior que a Largura [ %2 ].").arg(lance(k), texto(Lx));
        } else {
            const QVariant e = guarda(faixaDosAjustes("tsLANE", "0.00", "tsCFGESPELINI", "tsCFGESPELFIN", "Espelho"));
            guarda({"tsLANS", "0.00", e.isNull() ? 0 : e.toDouble(), 99.99, "Piso"});
            guarda({"tsLANN", "0", 2, 99, "Número de Degraus"});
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
        return motivo(q.lastError());
    while (v.falha.isEmpty() && q.next()) {
        const int k = v.Chave(
            q.value(QStringLiteral("tsLANCOD")), TS_OBJ::NumeroLances(codigo), QStringLiteral("A linha de resultados"));
        if (v.falha.isEmpty())
            porLinha(q, k);
    }
    if (v.falha.isEmpty() && q.lastError().isValid())
        return motivo(q.lastError());
    return v.falha;
}

QString leResultados(const QSqlDatabase& banco, Projeto& p)
{
    Verificacao v;
    QSet<QString> apoios, posicoes;
    const QString f = linhasDeResultado(banco, "tsREAMOM", p.codigo, v, {}, [&](const QSqlQuery& q, int k) {
        const int j = v.Chave(q.value(QStringLiteral("tsREAMOMCOD")), TS_OBJ::NumeroIdsReaMom(p.codigo, qint16(k)),
            QStringLiteral("Na linha %1, o apoio").arg(k), &apoios, k);
        const QVariant nome = v.Texto(q.value(QStringLiteral("tsREAMOMID")), {"tsREAMOMID", 7, "Nome do Apoio"},
            QStringLiteral("Nome do Apoio %1%2").arg(k).arg(j));
        if (!nome.isNull())
            p.apoios.push_back({k, j, nome.toString()});
    });
    if (!f.isEmpty())
        return f;
    // A file made elsewhere, without the arrangements shown, is calculated whenever its loads are complete.
    const bool comBitolas = banco.record(QStringLiteral("tsARM")).contains(QStringLiteral("tsARMFI"));
    p.calculado = !comBitolas;
    const QStringList bitola = comBitolas ? QStringList {QStringLiteral("tsARMFI")} : QStringList();
    return linhasDeResultado(banco, "tsARM", p.codigo, v, bitola, [&](const QSqlQuery& q, int k) {
        const int pos
            = v.Chave(q.value(QStringLiteral("tsARMCOD")), TS_OBJ::NumeroPosicoesArmadura(p.codigo, qint16(k)),
                QStringLiteral("Na linha %1, a posição").arg(k), &posicoes, k);
        const QString sufixo = QStringLiteral(" da Posição %1%2").arg(k).arg(pos);
        Posicao r {k, pos, {}, {}, {}, {}};
        r.numero
            = v.Texto(q.value(QStringLiteral("tsARMN")), {"tsARMN", 3, "Número"}, QStringLiteral("Número") + sufixo);
        r.barras = v.Numero(q.value(QStringLiteral("tsARMNB")), {"tsARMNB", "0", 1, 99, ""},
            QStringLiteral("Número de Barras") + sufixo);
        r.espacamento = v.Numero(q.value(QStringLiteral("tsARMESP")),
            faixaDosAjustes("tsARMESP", "0.0", "tsCFGESPMINAS", "tsCFGESPMAXAS", ""),
            QStringLiteral("Espaçamento") + sufixo);
        if (comBitolas)
            r.bitola = v.Texto(
                q.value(QStringLiteral("tsARMFI")), {"tsARMFI", 10, "Bitola"}, QStringLiteral("Bitola") + sufixo);
        p.calculado |= !r.bitola.isNull();
        p.posicoes.push_back(r);
    });
}

bool executa(QSqlQuery& q, const char* sql, const QVariantList& valores)
{
    if (!q.prepare(QString::fromLatin1(sql)))
        return false;
    for (const QVariant& v : valores)
        q.addBindValue(v);
    return q.exec();
}

// Rows of another concept, results of a row without its flight row, or a project that went past the
// geometry without the data of every flight: a part of a project, never shown as the whole.
QString cobertura(const QSqlDatabase& banco, const Projeto& p)
{
    // The first value the statement finds for the code, if any; a failure of the engine as its reason.
    QString falha;
    auto primeiro = [&](const char* sql) -> std::optional<QString> {
        QSqlQuery q(banco);
        if (executa(q, sql, {p.codigo, p.codigo, p.codigo}) && q.next())
            return Trecho(q.value(0).toString(), 20);
        if (q.lastError().isValid())
            falha = motivo(q.lastError());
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

// The mark of the way a file's content is summed, summed with it.
const char* const FormatoSoma = "Tessarindo projeto 1";

// The digest of every row and column of the project's tables, the gauges' column with them when there, in
// key order; empty when the file cannot be read.
QByteArray soma(const QSqlDatabase& banco)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    // Each piece with its kind and length: no two contents give the same stream.
    auto acrescenta = [&h](char tipo, const QByteArray& dado) {
        const quint32 n = qToBigEndian(quint32(dado.size()));
        h.addData(QByteArrayView(&tipo, 1));
        h.addData(QByteArrayView(reinterpret_cast<const char*>(&n), sizeof n));
        h.addData(dado);
    };
    acrescenta('F', FormatoSoma);
    const bool comBitolas = banco.record(QStringLiteral("tsARM")).contains(QStringLiteral("tsARMFI"));
    for (const TS_Files::Tabela& t : TS_Files::Esquema()) {
        const QStringList extras
            = comBitolas && qstrcmp(t.nome, "tsARM") == 0 ? QStringList {QStringLiteral("tsARMFI")} : QStringList();
        QStringList chave;
        for (const char* c : t.chave)
            chave << QString::fromLatin1(c);
        const QString campos = colunas(t.nome, extras);
        acrescenta('T', campos.toUtf8());
        QSqlQuery q(banco);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                        .arg(campos, QString::fromLatin1(t.nome), chave.join(QStringLiteral(", ")))))
            return {};
        const int n = q.record().count();
        while (q.next())
            for (int i = 0; i < n; ++i) {
                const QVariant v = q.value(i);
                switch (v.isNull() ? QMetaType::UnknownType : v.metaType().id()) {
                case QMetaType::UnknownType:
                    acrescenta('N', {});
                    break;
                case QMetaType::LongLong:
                case QMetaType::Int:
                    acrescenta('I', QByteArray::number(v.toLongLong()));
                    break;
                case QMetaType::Double:
                    acrescenta('R', QByteArray::number(v.toDouble(), 'g', 17));
                    break;
                case QMetaType::QString:
                    acrescenta('S', v.toString().toUtf8());
                    break;
                default:
                    acrescenta('B', v.toByteArray());
                }
            }
        if (q.lastError().isValid())
            return {};
    }
    return h.result().toHex();
}

QString alterado()
{
    return QStringLiteral("O arquivo do projeto foi alterado fora do Tessarindo ou está danificado.");
}

// A file the program saved holds the digest of what it saved: what was read must sum to it. A file made
// elsewhere has none and stands on the checks of its values alone.
QString conferida(const QSqlDatabase& banco)
{
    QSet<QString> reais;
    if (const QString f = tabelasReais(banco, reais); !f.isEmpty())
        return f;
    if (!reais.contains(QStringLiteral("tsSOMA")))
        return {};
    QSqlQuery q(banco);
    if (!q.exec(QStringLiteral("SELECT tsSOMAFORMATO, tsSOMAVALOR FROM tsSOMA LIMIT 2")))
        return alterado();
    const bool uma = q.next();
    const QString formato = q.value(0).toString(), valor = q.value(1).toString();
    if (!uma || q.next() || formato != QLatin1String(FormatoSoma) || valor.toLatin1() != soma(banco))
        return alterado();
    return {};
}

// The gauge has no field in the project database: the file keeps the arrangements shown in a column of its
// own, and with them the count and spacing shown, which a gauge choice changes without storing them.
bool guardaArranjos(
    QSqlQuery& q, const QString& codigo, const std::vector<Arranjo>& arranjos, const LimitesCfg& limites)
{
    if (!executa(q, "ALTER TABLE tsARM ADD COLUMN tsARMFI TEXT", {}))
        return false;
    for (const Arranjo& a : arranjos) {
        const double n = NumberBox::ValorNumerico(a.barras, QStringLiteral("0"));
        // The spacing is checked in single precision, as the results check does, and stored as read.
        const double s = NumberBox::ValorNumerico(a.espacamento, QStringLiteral("0.0"));
        const QVariant barras = n >= 1 && n <= 99 ? QVariant(int(n)) : QVariant();
        const QVariant espacamento
            = float(s) >= float(limites.EspacamentoMinimo) && float(s) <= float(limites.EspacamentoMaximo) ? QVariant(s)
                                                                                                           : QVariant();
        if (!executa(q, "INSERT OR IGNORE INTO tsLAN (tsESTCOD, tsLANCOD) VALUES (?, ?)", {codigo, a.linha})
            || !executa(q,
                "INSERT INTO tsARM (tsESTCOD, tsLANCOD, tsARMCOD, tsARMNB, tsARMESP, tsARMFI) "
                "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (tsESTCOD, tsLANCOD, tsARMCOD) DO UPDATE SET "
                "tsARMNB = coalesce(excluded.tsARMNB, tsARMNB), tsARMESP = coalesce(excluded.tsARMESP, tsARMESP), "
                "tsARMFI = excluded.tsARMFI",
                {codigo, a.linha, a.posicao, barras, espacamento, a.bitola.isNull() ? QStringLiteral("") : a.bitola}))
            return false;
    }
    return true;
}

// The digest of the copy's content, in a table of its own, in the copy's transaction.
bool guardaSoma(QSqlQuery& q, const QSqlDatabase& copia)
{
    if (!executa(q, "CREATE TABLE tsSOMA (tsSOMAFORMATO TEXT NOT NULL, tsSOMAVALOR TEXT NOT NULL)", {}))
        return false;
    const QByteArray valor = soma(copia);
    return !valor.isEmpty()
        && executa(q, "INSERT INTO tsSOMA VALUES (?, ?)", {FormatoSoma, QString::fromLatin1(valor)});
}

// The engine handle under Qt's driver.
sqlite3* motor(const QSqlDatabase& banco)
{
    const QVariant h = banco.driver()->handle();
    return h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(h.constData())
                                                                 : nullptr;
}

int passouDoPrazo(void* prazo)
{
    return static_cast<const QDeadlineTimer*>(prazo)->hasExpired() ? 1 : 0;
}

// Every statement on the file stops at the deadline; no value may be longer than a project could hold; the
// file's schema runs nothing with side effects.
bool limita(const QSqlDatabase& banco, QDeadlineTimer* prazo)
{
    sqlite3* m = motor(banco);
    if (!m)
        return false;
    sqlite3_progress_handler(m, 1000, passouDoPrazo, prazo);
    sqlite3_limit(m, SQLITE_LIMIT_LENGTH, 4 << 20);
    sqlite3_limit(m, SQLITE_LIMIT_SQL_LENGTH, 1 << 20);
    sqlite3_limit(m, SQLITE_LIMIT_EXPR_DEPTH, 100);
    sqlite3_db_config(m, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(m, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(m, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(m, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    return true;
}

// A project is a few hundred kilobytes; a file far beyond that is not read at all.
constexpr qint64 TamanhoMaximo = qint64(64) << 20;

// The whole content of a regular file, or the reason it cannot be had.
QString leBytes(const QString& caminho, QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return errno == EACCES || errno == EPERM
            ? QStringLiteral("O arquivo não pode ser lido: sem permissão de leitura.")
            : QStringLiteral("Não foi possível ler o arquivo.");
    QString f;
    struct stat st { };
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        f = QStringLiteral("O caminho não é um arquivo comum.");
    else if (st.st_size > TamanhoMaximo)
        f = QStringLiteral("O arquivo é grande demais para um projeto.");
    else {
        bytes.resize(qsizetype(st.st_size));
        qsizetype lidos = 0;
        char resto;
        while (lidos < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + lidos, size_t(bytes.size() - lidos));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            lidos += n;
        }
        // Shorter or longer than it said: it changed while being read.
        if (lidos != bytes.size() || ::read(fd, &resto, 1) != 0)
            f = QStringLiteral("Não foi possível ler o arquivo.");
    }
    ::close(fd);
    return f;
}

quint32 grande(const QByteArray& b, int i)
{
    return quint32(quint8(b[i])) << 24 | quint32(quint8(b[i + 1])) << 16 | quint32(quint8(b[i + 2])) << 8
        | quint32(quint8(b[i + 3]));
}

// The engine's header: its mark, a page size, and as many bytes as the pages it counts (a cut file has
// fewer). With a log or a journal beside it the file may be in the middle of a change the engine settles.
QString cabecalho(const QByteArray& b, bool comLog)
{
    if (b.isEmpty())
        return naoEProjeto();
    if (!b.startsWith(QByteArray("SQLite format 3", 16)))
        return naoEBanco();
    if (b.size() < 100)
        return danificado();
    const quint32 p = quint32(quint8(b[16])) << 8 | quint8(b[17]);
    const qint64 pagina = p == 1 ? 65536 : p;
    if (pagina < 512 || (pagina & (pagina - 1)) != 0 || b.size() % pagina != 0)
        return danificado();
    const quint32 paginas = grande(b, 28);
    if (!comLog && paginas != 0 && grande(b, 24) == grande(b, 92) && qint64(paginas) * pagina != b.size())
        return danificado();
    return {};
}

// A change another program left unfinished, with its journal beside the file, is undone in the copy as the
// engine would undo it at its next opening.
QString desfaz(const QString& copia, QDeadlineTimer* prazo)
{
    const Conexao c("DesfazProjeto", copia, QString());
    const QSqlDatabase banco = c.Banco();
    if (!banco.isOpen())
        return motivo(banco.lastError());
    if (!limita(banco, prazo))
        return QStringLiteral("Não foi possível ler o arquivo.");
    QSqlQuery q(banco);
    return q.exec(QStringLiteral("PRAGMA schema_version")) && q.next() ? QString() : motivo(q.lastError());
}

// The deadline of a whole Open.
constexpr int PrazoLeitura = 2000; // ms

// The engine's read lock on the engineer's file while it lives: another program's commit waits until the
// copy is taken, so the copy is one committed state.
class TravaDeLeitura {
public:
    // A file in the engine's log mode is left alone: the engine would write beside it. A journal left by a
    // program that stopped halfway keeps the lock from being taken (the engine may not undo it here), as
    // does any other failure of the engine: the copy tells.
    TravaDeLeitura(const QString& caminho, const QDeadlineTimer& prazo)
    {
        QByteArray cabeca;
        {
            // Closed before the lock is taken: closing any descriptor of the file drops the process's locks.
            QFile f(caminho);
            if (f.open(QIODevice::ReadOnly) && f.size() <= TamanhoMaximo)
                cabeca = f.read(20);
        }
        if (cabeca.size() < 20 || cabeca[18] == 2 || QFileInfo::exists(caminho + QStringLiteral("-wal")))
            return;
        if (sqlite3_open_v2(QFile::encodeName(caminho).constData(), &m, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            return;
        sqlite3_busy_timeout(m, int(std::max<qint64>(prazo.remainingTime(), 1)));
        const int r = sqlite3_exec(m, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        ocupado = (r & 0xff) == SQLITE_BUSY || (r & 0xff) == SQLITE_LOCKED;
        travada = r == SQLITE_OK;
    }
    ~TravaDeLeitura() { sqlite3_close_v2(m); }
    TravaDeLeitura(const TravaDeLeitura&) = delete;
    TravaDeLeitura& operator=(const TravaDeLeitura&) = delete;

    bool ocupado = false; // another program holds the file past the deadline
    bool travada = false; // the file is one committed state: a journal beside it belongs to a live writer

private:
    sqlite3* m = nullptr;
};

Leitura le(const QString& caminho)
{
    QDeadlineTimer prazo(PrazoLeitura);
    Leitura l {{0, QString(), caminho}, {}};
    auto falha = [&l](qint16 numero, const QString& texto) {
        l.resultado.Numero = numero;
        l.resultado.Descricao = texto;
        return l;
    };
    if (const QString f = ArquivoDestino::NaoEArquivo(caminho); !f.isEmpty())
        return falha(qint16(QFileDevice::OpenError), f);
    // The engine reads a private copy: nothing is ever written beside the engineer's file (a log, a lock),
    // and the file changing meanwhile cannot reach the reading.
    QByteArray bytes, log, diario;
    QString f;
    const QString caminhoLog = caminho + QStringLiteral("-wal");
    const QString caminhoDiario = caminho + QStringLiteral("-journal");
    {
        const TravaDeLeitura trava(caminho, prazo);
        if (trava.ocupado)
            return falha(qint16(QFileDevice::ReadError),
                QStringLiteral("O arquivo está sendo alterado por outro programa: feche-o e tente de novo."));
        // Its descriptor closed, the lock goes with it: the bytes are all read by then.
        f = leBytes(caminho, bytes);
        if (f.isEmpty() && QFileInfo(caminhoLog).isFile())
            f = leBytes(caminhoLog, log);
        if (f.isEmpty() && !trava.travada && QFileInfo(caminhoDiario).isFile())
            f = leBytes(caminhoDiario, diario);
    }
    if (!f.isEmpty())
        return falha(qint16(QFileDevice::ReadError), f);
    if (f = cabecalho(bytes, !log.isEmpty() || !diario.isEmpty()); !f.isEmpty())
        return falha(ConteudoInvalido, f);
    // Without its log the file is read as a plain database, so the engine needs nothing beside it.
    if (log.isEmpty() && bytes.size() >= 20 && bytes[18] == 2 && bytes[19] == 2)
        bytes[18] = bytes[19] = 1;
    const QTemporaryDir privado;
    const QString copia = privado.filePath(QStringLiteral("projeto.dts"));
    auto grava = [](const QString& nome, const QByteArray& conteudo) {
        QFile c(nome);
        return c.open(QIODevice::WriteOnly) && c.write(conteudo) == conteudo.size() && c.flush();
    };
    if (!privado.isValid() || !grava(copia, bytes) || (!log.isEmpty() && !grava(copia + QStringLiteral("-wal"), log))
        || (!diario.isEmpty() && !grava(copia + QStringLiteral("-journal"), diario)))
        return falha(qint16(QFileDevice::WriteError),
            QStringLiteral("Não foi possível copiar o arquivo para a pasta temporária."));
    if (!diario.isEmpty())
        if (f = desfaz(copia, &prazo); !f.isEmpty())
            return falha(ConteudoInvalido, f);
    const Conexao c("LeProjeto", copia, QStringLiteral("QSQLITE_OPEN_READONLY"));
    const QSqlDatabase banco = c.Banco();
    if (!banco.isOpen())
        return falha(ConteudoInvalido, motivo(banco.lastError()));
    if (!limita(banco, &prazo))
        return falha(ConteudoInvalido, QStringLiteral("Não foi possível ler o arquivo."));
    {
        // The whole check: the quick one leaves the indexes unread, and a damaged key shows only there.
        QSqlQuery q(banco);
        if (!q.exec(QStringLiteral("PRAGMA integrity_check")) || !q.next())
            return falha(ConteudoInvalido, motivo(q.lastError()));
        if (q.value(0).toString() != QLatin1String("ok"))
            return falha(ConteudoInvalido, danificado());
    }
    f = faltando(banco);
    if (f.isEmpty())
        f = leEstrutura(banco, l.projeto);
    if (f.isEmpty())
        f = leLances(banco, l.projeto);
    if (f.isEmpty())
        f = leResultados(banco, l.projeto);
    if (f.isEmpty())
        f = cobertura(banco, l.projeto);
    if (f.isEmpty())
        f = conferida(banco);
    if (!f.isEmpty())
        return falha(ConteudoInvalido, f);
    return l;
}

} // namespace

Leitura LeProjeto(const QString& caminho)
{
    Leitura l = le(caminho);
    if (l.resultado.Numero != 0)
        l.projeto = {};
    return l;
}

ResultadoArquivo SalvaProjeto(const QSqlDatabase& banco, const QString& codigo, bool defineGeometria,
    const std::vector<Arranjo>& arranjos, const LimitesCfg& limites, const QString& caminho)
{
    const QString destino = ArquivoDestino::Alvo(caminho);
    const QFileInfo info(destino);
    // Renamed over a pipe or a device, the file would take the place of the node.
    if (const QString f = ArquivoDestino::NaoEArquivo(destino, false); !f.isEmpty())
        return {qint16(QFileDevice::OpenError), f, caminho};
    if (ArquivoDestino::SomenteLeitura(destino))
        return {qint16(QFileDevice::PermissionsError), QStringLiteral("O arquivo é somente leitura."), caminho};
    const QString pasta = info.absolutePath();
    if (!QFileInfo(pasta).isDir())
        return {qint16(QFileDevice::OpenError), QStringLiteral("A pasta %1 não existe.").arg(Trecho(pasta)), caminho};
    if (access(QFile::encodeName(pasta).constData(), W_OK) != 0)
        return {qint16(QFileDevice::PermissionsError),
            errno == EROFS ? ArquivoDestino::Motivo(errno)
                           : QStringLiteral("Sem permissão para gravar na pasta %1.").arg(Trecho(pasta)),
            caminho};
    if (!banco.isOpen())
        return {91, QStringLiteral("O banco de dados do projeto não está aberto."), destino};
    // Renamed over, the working database would go on receiving the fields in a file no longer there.
    if (info.exists() && info.canonicalFilePath() == QFileInfo(banco.databaseName()).canonicalFilePath())
        return {qint16(QFileDevice::CopyError),
            QStringLiteral("O banco de dados de trabalho do programa não pode guardar um projeto."), destino};
    QTemporaryFile copia(info.absolutePath() + QStringLiteral("/") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!copia.open())
        return {qint16(copia.error()),
            QStringLiteral("Não foi possível criar um arquivo na pasta %1. (%2)")
                .arg(Trecho(pasta), copia.errorString()),
            destino};
    copia.close();
    {
        QSqlQuery q(banco);
        if (!q.prepare(QStringLiteral("VACUUM INTO ?")) || (q.addBindValue(copia.fileName()), !q.exec()))
            return TS_Files::ErroSql(q.lastError(), destino);
    }
    {
        // The copy keeps the one concept and the geometry mode, which the field writers never store.
        const Conexao c("SalvaProjeto", copia.fileName(), QString());
        QSqlDatabase b = c.Banco();
        ResultadoArquivo r {0, QString(), destino};
        {
            QSqlQuery q(b);
            bool ok = b.isOpen() && executa(q, "PRAGMA foreign_keys = ON", {}) && b.transaction()
                && executa(
                    q, "UPDATE tsEST SET tsESTGeoDataDef = ? WHERE tsESTCOD = ?", {defineGeometria ? -1 : 0, codigo});
            if (ok && q.numRowsAffected() != 1)
                r = {ConteudoInvalido, QStringLiteral("Não há dados da concepção \"%1\" a salvar.").arg(codigo),
                    destino};
            else if (!ok || !executa(q, "DELETE FROM tsEST WHERE tsESTCOD <> ?", {codigo})
                || !guardaArranjos(q, codigo, arranjos, limites) || !guardaSoma(q, b) || !b.commit())
                r = TS_Files::ErroSql(q.lastError().isValid() ? q.lastError() : b.lastError(), destino);
            if (r.Numero != 0 && b.isOpen())
                b.rollback();
        }
        if (r.Numero != 0)
            return r;
    }
    // What could not be opened again is not put in the place of the engineer's file.
    if (const Leitura l = le(copia.fileName()); l.resultado.Numero != 0)
        return {l.resultado.Numero, QStringLiteral("O projeto não abriria de novo: ") + l.resultado.Descricao, destino};
    const auto permissoes = info.exists()
        ? info.permissions()
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!QFile::setPermissions(copia.fileName(), permissoes))
        return {qint16(QFileDevice::PermissionsError),
            QStringLiteral("Não foi possível dar ao arquivo novo as permissões do anterior."), destino};
    std::error_code ec;
    std::filesystem::rename(
        QFile::encodeName(copia.fileName()).toStdString(), QFile::encodeName(destino).toStdString(), ec);
    if (ec)
        return {qint16(ec.value()), ArquivoDestino::Motivo(ec.value()), destino};
    copia.setAutoRemove(false);
    return {0, QString(), destino};
}

} // namespace ArquivoProjeto
