#include "model/ArquivoProjeto.h"

#include "controls/NumberBox.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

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

// clang-format off
const Faixa FaixasEST[] = {
    {"tsESTLVT", "0.00", 1, 10, "Desnível Total"},
    {"tsESTLX", "0.00", 0.4, 5, "Largura"},
    {"tsESTSL", "0.00", 0, 9.99, "Separação entre os Lances"},
    {"tsESTH", "0", 5, 99, "Espessura da Laje"},
    {"tsESTE", "0.00", 1, EspelhoInicialMaximo, "Tamanho Inicial do Espelho"},
    {"tsESTNDP", "0", 0, 2, "Nº de Degraus no Patamar"},
    {"tsESTJ", "0.00", 0, 999.99, "Revestimento"},
    {"tsESTK", "0.00", 0, 999.99, "Sobrecargas"},
    {"tsESTL", "0.00", 0, 999.99, "Ações Variáveis"},
    {"tsESTIC", "0.00", 0.01, 9.99, "Coeficiente de Peso Próprio"},
    {"tsESTJC", "0.00", 0.01, 9.99, "Coeficiente de Revestimento"},
    {"tsESTKC", "0.00", 0.01, 9.99, "Coeficiente de Sobrecargas"},
    {"tsESTLC", "0.00", 0.01, 9.99, "Coeficiente de Ações Variáveis"},
    {"tsESTGeoDataDef", "0", -1, 1, "Modo da Geometria"},
};
// clang-format on

struct Comprimento {
    const char* campo;
    int maximo;
    const char* nome;
};
const Comprimento TextosEST[] = {
    {"tsESTJDESC", 20, "Descrição do Revestimento"},
    {"tsESTKDESC", 20, "Descrição das Sobrecargas"},
    {"tsESTLDESC", 20, "Descrição das Ações Variáveis"},
    {"tsESTPROJ", 55, "Nome do Projeto"},
    {"tsESTCLI", 55, "Cliente"},
    {"tsESTEND", 55, "Endereço da Obra"},
    {"tsESTRESP", 55, "Responsável"},
    {"tsESTOBS", 165, "Observações"},
};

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
        const int tipo = v.metaType().id();
        const bool numerico = tipo == QMetaType::Double || tipo == QMetaType::LongLong || tipo == QMetaType::Int;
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
        return falha.isEmpty() ? v : QVariant();
    }

    // A key number of a row, within 1 and the count the concept has.
    int Chave(const QVariant& v, int maximo, const QString& oque)
    {
        bool ok = false;
        const int n = v.toInt(&ok);
        if (falha.isEmpty() && (!ok || n < 1 || n > maximo))
            falha = oque + QStringLiteral(" ") + v.toString() + QStringLiteral(" não existe nesta concepção.");
        return n;
    }

private:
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

// Every table and field of the project database is there. A database with none of its tables, an empty
// file among them, is not a project at all.
QString faltando(const QSqlDatabase& banco)
{
    const QStringList tabelas = banco.tables();
    if (std::none_of(TS_Files::Esquema().begin(), TS_Files::Esquema().end(),
            [&tabelas](const TS_Files::Tabela& t) { return tabelas.contains(QString::fromLatin1(t.nome)); }))
        return naoEProjeto();
    for (const TS_Files::Tabela& t : TS_Files::Esquema()) {
        const QSqlRecord r = banco.record(QString::fromLatin1(t.nome));
        if (r.isEmpty())
            return QStringLiteral("Falta a tabela %1.").arg(QString::fromLatin1(t.nome));
        for (const TS_Files::Campo& c : t.campos)
            if (r.indexOf(QString::fromLatin1(c.nome)) < 0)
                return QStringLiteral("Falta o campo %1 da tabela %2.")
                    .arg(QString::fromLatin1(c.nome), QString::fromLatin1(t.nome));
    }
    return {};
}

// The rows of one table for the code.
bool seleciona(QSqlQuery& q, const char* tabela, const QString& codigo)
{
    return q.prepare(QStringLiteral("SELECT * FROM %1 WHERE tsESTCOD = ?").arg(QString::fromLatin1(tabela)))
        && (q.addBindValue(codigo), q.exec());
}

QString leEstrutura(const QSqlDatabase& banco, Projeto& p)
{
    QSqlQuery q(banco);
    if (!q.exec(QStringLiteral("SELECT * FROM tsEST")))
        return q.lastError().text();
    QStringList codigos;
    QSqlRecord linha;
    while (q.next()) {
        codigos << q.value(QStringLiteral("tsESTCOD")).toString();
        linha = q.record();
    }
    if (codigos.isEmpty())
        return QStringLiteral("O arquivo não guarda nenhum projeto.");
    if (codigos.size() > 1)
        return QStringLiteral("O arquivo guarda mais de um projeto (concepções %1).").arg(codigos.join(u", "));
    p.codigo = codigos.first();
    if (!codigoValido(p.codigo))
        return QStringLiteral("Concepção estrutural inexistente: \"%1\".").arg(p.codigo);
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

QString leLances(const QSqlDatabase& banco, const LimitesCfg& limites, Projeto& p)
{
    QSqlQuery q(banco);
    if (!seleciona(q, "tsLAN", p.codigo))
        return q.lastError().text();
    const int n = TS_OBJ::LancesComDados(p.codigo);
    const bool adjacentes = p.codigo.right(2).toInt() >= 50;
    std::vector<std::pair<int, QSqlRecord>> linhas;
    bool comprimentos = false, degraus = false;
    Verificacao v;
    while (q.next()) {
        const int k
            = v.Chave(q.value(QStringLiteral("tsLANCOD")), TS_OBJ::NumeroLances(p.codigo), QStringLiteral("O lance"));
        if (k > n)
            continue;
        linhas.emplace_back(k, q.record());
        comprimentos |= !q.value(QStringLiteral("tsLANLY")).isNull();
        for (const char* c : {"tsLANE", "tsLANS", "tsLANN"})
            degraus |= !q.value(QString::fromLatin1(c)).isNull();
    }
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
            const QVariant e = guarda({"tsLANE", "0.00", limites.EspelhoMinimo, limites.EspelhoMaximo, "Espelho"});
            guarda({"tsLANS", "0.00", e.isNull() ? 0 : e.toDouble(), 99.99, "Piso"});
            guarda({"tsLANN", "0", 2, 99, "Número de Degraus"});
        }
    }
    return v.falha;
}

// Each row of a results table of the code, once its row number is checked; up to the first fault.
template <class PorLinha>
QString linhasDeResultado(
    const QSqlDatabase& banco, const char* tabela, const QString& codigo, Verificacao& v, PorLinha porLinha)
{
    QSqlQuery q(banco);
    if (!seleciona(q, tabela, codigo))
        return q.lastError().text();
    while (v.falha.isEmpty() && q.next()) {
        const int k = v.Chave(
            q.value(QStringLiteral("tsLANCOD")), TS_OBJ::NumeroLances(codigo), QStringLiteral("A linha de resultados"));
        if (v.falha.isEmpty())
            porLinha(q, k);
    }
    return v.falha;
}

QString leResultados(const QSqlDatabase& banco, const LimitesCfg& limites, Projeto& p)
{
    Verificacao v;
    const QString f = linhasDeResultado(banco, "tsREAMOM", p.codigo, v, [&](const QSqlQuery& q, int k) {
        const int j = v.Chave(q.value(QStringLiteral("tsREAMOMCOD")), TS_OBJ::NumeroIdsReaMom(p.codigo, qint16(k)),
            QStringLiteral("Na linha %1, o apoio").arg(k));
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
    return linhasDeResultado(banco, "tsARM", p.codigo, v, [&](const QSqlQuery& q, int k) {
        const int pos = v.Chave(q.value(QStringLiteral("tsARMCOD")),
            TS_OBJ::NumeroPosicoesArmadura(p.codigo, qint16(k)), QStringLiteral("Na linha %1, a posição").arg(k));
        const QString sufixo = QStringLiteral(" da Posição %1%2").arg(k).arg(pos);
        Posicao r {k, pos, {}, {}, {}, {}};
        r.numero
            = v.Texto(q.value(QStringLiteral("tsARMN")), {"tsARMN", 3, "Número"}, QStringLiteral("Número") + sufixo);
        r.barras = v.Numero(q.value(QStringLiteral("tsARMNB")), {"tsARMNB", "0", 1, 99, ""},
            QStringLiteral("Número de Barras") + sufixo);
        r.espacamento = v.Numero(q.value(QStringLiteral("tsARMESP")),
            {"tsARMESP", "0.0", limites.EspacamentoMinimo, limites.EspacamentoMaximo, ""},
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

// The gauge has no field in the project database: the file keeps the arrangements shown in a column of its
// own, and with them the count and spacing shown, which a gauge choice changes without storing them.
bool guardaArranjos(
    QSqlQuery& q, const QString& codigo, const std::vector<Arranjo>& arranjos, const LimitesCfg& limites)
{
    if (!executa(q, "ALTER TABLE tsARM ADD COLUMN tsARMFI TEXT", {}))
        return false;
    for (const Arranjo& a : arranjos) {
        const double n = NumberBox::ValorNumerico(a.barras, QStringLiteral("0"));
        const float s = float(NumberBox::ValorNumerico(a.espacamento, QStringLiteral("0.0")));
        const QVariant barras = n >= 1 && n <= 99 ? QVariant(int(n)) : QVariant();
        const QVariant espacamento
            = s >= limites.EspacamentoMinimo && s <= limites.EspacamentoMaximo ? QVariant(double(s)) : QVariant();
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

Leitura le(const QString& caminho, const LimitesCfg& limites)
{
    Leitura l {{0, QString(), caminho}, {}};
    auto falha = [&l](qint16 numero, const QString& texto) {
        l.resultado.Numero = numero;
        l.resultado.Descricao = texto;
        return l;
    };
    if (!QFileInfo(caminho).isFile())
        return falha(qint16(QFileDevice::OpenError), QStringLiteral("O arquivo não existe."));
    const Conexao c("LeProjeto", caminho, QStringLiteral("QSQLITE_OPEN_READONLY"));
    const QSqlDatabase banco = c.Banco();
    {
        QSqlQuery q(banco);
        if (!banco.isOpen() || !q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next())
            return falha(ConteudoInvalido,
                naoEProjeto() + QChar(13) + (banco.isOpen() ? q.lastError() : banco.lastError()).databaseText());
        if (q.value(0).toString() != QLatin1String("ok"))
            return falha(ConteudoInvalido, QStringLiteral("O banco de dados do projeto está danificado."));
    }
    QString f = faltando(banco);
    if (f.isEmpty())
        f = leEstrutura(banco, l.projeto);
    if (f.isEmpty())
        f = leLances(banco, limites, l.projeto);
    if (f.isEmpty())
        f = leResultados(banco, limites, l.projeto);
    if (!f.isEmpty())
        return falha(ConteudoInvalido, f);
    return l;
}

} // namespace

Leitura LeProjeto(const QString& caminho, const LimitesCfg& limites)
{
    Leitura l = le(caminho, limites);
    if (l.resultado.Numero != 0)
        l.projeto = {};
    return l;
}

ResultadoArquivo SalvaProjeto(const QSqlDatabase& banco, const QString& codigo, bool defineGeometria,
    const std::vector<Arranjo>& arranjos, const LimitesCfg& limites, const QString& destino)
{
    const QFileInfo info(destino);
    if (!banco.isOpen())
        return {91, QStringLiteral("O banco de dados do projeto não está aberto."), destino};
    // Renamed over, the working database would go on receiving the fields in a file no longer there.
    if (info.exists() && info.canonicalFilePath() == QFileInfo(banco.databaseName()).canonicalFilePath())
        return {qint16(QFileDevice::CopyError),
            QStringLiteral("O banco de dados de trabalho do programa não pode guardar um projeto."), destino};
    QTemporaryFile copia(info.absolutePath() + QStringLiteral("/") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!copia.open())
        return {qint16(copia.error()), copia.errorString(), destino};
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
                || !guardaArranjos(q, codigo, arranjos, limites) || !b.commit())
                r = TS_Files::ErroSql(q.lastError().isValid() ? q.lastError() : b.lastError(), destino);
            if (r.Numero != 0 && b.isOpen())
                b.rollback();
        }
        if (r.Numero != 0)
            return r;
    }
    const auto permissoes = info.exists()
        ? info.permissions()
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(copia.fileName(), permissoes);
    std::error_code ec;
    std::filesystem::rename(
        QFile::encodeName(copia.fileName()).toStdString(), QFile::encodeName(destino).toStdString(), ec);
    if (ec)
        return {qint16(ec.value()), QString::fromLocal8Bit(ec.message()), destino};
    copia.setAutoRemove(false);
    return {0, QString(), destino};
}

} // namespace ArquivoProjeto
