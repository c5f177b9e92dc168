#include "model/TS_Files.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/BancoDeTrabalho.h"
#include "arquivos/CamadaArquivos.h"
#include "arquivos/CaminhosFixos.h"
#include "arquivos/ConexaoLimitada.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/RecusasDaCamada.h"
#include "arquivos/Substituicao.h"
#include "arquivos/Trecho.h"
#include "arquivos/VizinhosDoBanco.h"
#include "controls/Util.h"
#include "model/CamposLegenda.h"
#include "model/TextoGuardado.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <utility>

namespace TS_Files {

QSqlDatabase BancoProjeto;

namespace {
quint64 aberturas = 0;
quint64 desfeitas = 0;
} // namespace

Versao VersaoDoBanco()
{
    return {aberturas, BancoProjeto.isOpen() ? ConexaoLimitada::Mudancas(BancoProjeto) : 0, desfeitas};
}

void Desfeito()
{
    ++desfeitas;
}
QSet<QString> CamposRecusados;
bool RecusaAvisada = false;

namespace {

const char* const ConexaoProjeto = "BancoProjeto";

// BancoProjeto's statements kept, by their text.
QHash<QString, QSqlQuery> preparadas;

// The failure that left BancoProjeto closed, said whole; empty when none did.
QString falhou;

// New's failure, kept as the reason the working database is not open.
ResultadoArquivo falhaAoCriar(const ResultadoArquivo& r)
{
    falhou = QStringLiteral(", pois não foi possível criá-lo em %1. ").arg(TrechoDoCaminho(r.Arquivo)) + r.Descricao;
    return r;
}

Campo texto(const char* nome, int tamanho, bool zero)
{
    return {nome, Campo::Texto, tamanho, zero};
}
Campo numero(const char* nome, Campo::Tipo tipo)
{
    return {nome, tipo, 0, false};
}

// A text the engineer types or chooses, as long as its field takes; it may be empty.
Campo guardado(const TextoGuardado::Campo& c)
{
    return texto(c.nome, c.tamanho, true);
}

// Texts created without a size hold what the engine's default text field holds.
constexpr int TextoPadrao = 255;

std::vector<Campo> camposEST()
{
    std::vector<Campo> c = {
        texto("tsESTCOD", TextoPadrao, false),
        numero("tsESTGeoDataDef", Campo::Logico),
        numero("tsESTLVT", Campo::Simples),
        numero("tsESTLX", Campo::Simples),
        numero("tsESTH", Campo::Simples),
        numero("tsESTE", Campo::Simples),
        numero("tsESTNDP", Campo::Inteiro),
        numero("tsESTSL", Campo::Simples),
        numero("tsESTJ", Campo::Simples),
        numero("tsESTK", Campo::Simples),
        numero("tsESTL", Campo::Simples),
        guardado(TextoGuardado::Do("tsESTJDESC")),
        guardado(TextoGuardado::Do("tsESTKDESC")),
        guardado(TextoGuardado::Do("tsESTLDESC")),
        numero("tsESTIC", Campo::Simples),
        numero("tsESTJC", Campo::Simples),
        numero("tsESTKC", Campo::Simples),
        numero("tsESTLC", Campo::Simples),
    };
    // The settings, never written.
    const std::pair<const char*, Campo::Tipo> ajustes[] = {
        {"tsESTESPMULT", Campo::Simples},
        {"tsESTESPMAXAS", Campo::Simples},
        {"tsESTESPMINAS", Campo::Simples},
        {"tsESTALTMIN", Campo::Inteiro},
        {"tsESTSECASMIN", Campo::Simples},
        {"tsESTFATSECMIN", Campo::Simples},
        {"tsESTASMINHHM", Campo::Inteiro},
        {"tsESTBASVIGDES", Campo::Inteiro},
        {"tsESTINCLMAX", Campo::Inteiro},
        {"tsESTESPELINI", Campo::Inteiro},
        {"tsESTESPELFIN", Campo::Inteiro},
        {"tsESTTIPOACO", Campo::Inteiro},
        {"tsESTACOMIN", Campo::Simples},
        {"tsESTBITOUNID", Campo::Inteiro},
        {"tsESTCONCFCK", Campo::Inteiro},
        {"tsESTCONCPESESP", Campo::Simples},
        {"tsESTMAJCARGAS", Campo::Simples},
        {"tsESTCONCMIN", Campo::Simples},
        {"tsESTCOBMIN", Campo::Simples},
    };
    for (const auto& [nome, tipo] : ajustes)
        c.push_back(numero(nome, tipo));
    for (const CampoLegenda& legenda : CamposLegenda)
        c.push_back(guardado(legenda.texto));
    return c;
}

QString definicao(const Campo& c)
{
    const QString n = QString::fromLatin1(c.nome);
    switch (c.tipo) {
    case Campo::Logico:
        return n + " BOOLEAN CHECK (" + n + " IS NULL OR " + n + " IN (0, -1))";
    case Campo::Inteiro:
        return n + " SMALLINT CHECK (" + n + " IS NULL OR (typeof(" + n + ") = 'integer' AND " + n
            + " BETWEEN -32768 AND 32767))";
    case Campo::Simples:
        return n + " REAL CHECK (" + n + " IS NULL OR typeof(" + n + ") IN ('real', 'integer'))";
    case Campo::Texto: {
        QString d = n + QStringLiteral(" TEXT(%1) CHECK (").arg(c.tamanho) + n + QStringLiteral(" IS NULL OR (length(")
            + n + QStringLiteral(") <= %1").arg(c.tamanho);
        if (!c.comprimentoZero)
            d += " AND " + n + " <> ''";
        return d + "))";
    }
    }
    return n;
}

// The relations: the key of the parent row, cascading.
struct Relacao {
    const char* nome;
    const char* tabela;
    const char* estrangeira;
    QStringList campos;
};
const Relacao Relacoes[] = {
    {"ESTxLAN", "tsEST", "tsLAN", {"tsESTCOD"}},
    {"LANxREAMOM", "tsLAN", "tsREAMOM", {"tsESTCOD", "tsLANCOD"}},
    {"LANxARM", "tsLAN", "tsARM", {"tsESTCOD", "tsLANCOD"}},
};

QString criaTabela(const Tabela& t)
{
    QStringList partes;
    for (const Campo& c : t.campos) {
        QString d = definicao(c);
        for (const char* k : t.chave)
            if (QLatin1String(k) == QLatin1String(c.nome))
                d += " NOT NULL";
        partes << d;
    }
    QStringList chave;
    for (const char* k : t.chave)
        chave << QString::fromLatin1(k);
    partes << QStringLiteral("CONSTRAINT %1x PRIMARY KEY (%2)").arg(t.nome, chave.join(", "));
    for (const Relacao& r : Relacoes)
        if (QLatin1String(r.estrangeira) == QLatin1String(t.nome))
            partes << QStringLiteral("CONSTRAINT %1 FOREIGN KEY (%2) REFERENCES %3 (%2) ON UPDATE CASCADE ON DELETE "
                                     "CASCADE")
                          .arg(r.nome, r.campos.join(", "), r.tabela);
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(t.nome, partes.join(", "));
}

} // namespace

const std::vector<Tabela>& Esquema()
{
    static const std::vector<Tabela> e = {
        {"tsEST", camposEST(), {"tsESTCOD"}},
        {"tsLAN",
            {texto("tsESTCOD", TextoPadrao, false), numero("tsLANCOD", Campo::Inteiro),
                numero("tsLANLY", Campo::Simples), numero("tsLANE", Campo::Simples), numero("tsLANS", Campo::Simples),
                numero("tsLANN", Campo::Simples)},
            {"tsESTCOD", "tsLANCOD"}},
        {"tsREAMOM",
            {texto("tsESTCOD", TextoPadrao, false), numero("tsLANCOD", Campo::Inteiro),
                numero("tsREAMOMCOD", Campo::Inteiro), guardado(TextoGuardado::Do("tsREAMOMID"))},
            {"tsESTCOD", "tsLANCOD", "tsREAMOMCOD"}},
        {"tsARM",
            {texto("tsESTCOD", TextoPadrao, false), numero("tsLANCOD", Campo::Inteiro),
                numero("tsARMCOD", Campo::Inteiro), guardado(TextoGuardado::Do("tsARMN")),
                numero("tsARMNB", Campo::Inteiro), numero("tsARMESP", Campo::Simples)},
            {"tsESTCOD", "tsLANCOD", "tsARMCOD"}},
    };
    return e;
}

const Tabela* ProcuraTabela(const QString& nome)
{
    for (const Tabela& t : Esquema())
        if (nome.compare(QLatin1String(t.nome), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const Campo* ProcuraCampo(const Tabela& tabela, const QString& nome)
{
    for (const Campo& c : tabela.campos)
        if (nome == QLatin1String(c.nome))
            return &c;
    return nullptr;
}

QString ListaDeCampos(const Tabela& tabela, const QStringList& extras)
{
    QStringList c;
    for (const Campo& f : tabela.campos)
        c << QString::fromLatin1(f.nome);
    return (c + extras).join(QStringLiteral(", "));
}

ResultadoArquivo CriaBancoProjeto(const QString& caminho)
{
    QStringList comandos;
    for (const Tabela& t : Esquema())
        comandos << criaTabela(t);
    const BancoDeTrabalho::Criado c
        = BancoDeTrabalho::Cria(caminho, comandos, [&](const QSqlError& e) { return ErroSql(e, caminho); });
    // Only a failure to make the file is kept as why the database is not open; a refused path is told alone.
    return c.resultado.Numero == 0 || c.recusado ? c.resultado : falhaAoCriar(c.resultado);
}

ResultadoArquivo AbreBancoProjeto(const QString& caminho)
{
    FechaBancoProjeto();
    CamposRecusados.clear();
    RecusaAvisada = false;
    const CamadaArquivos::Recusas recusas;
    QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(ConexaoProjeto));
    banco.setDatabaseName(caminho);
    ResultadoArquivo r {0, QString(), caminho};
    if (const QSqlError e = ConexaoLimitada::Abre(banco); e.isValid())
        r = ErroSql(e, caminho);
    else if (QSqlQuery q(banco); !q.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
        r = ErroSql(q.lastError(), caminho);
    if (r.Numero != 0) {
        banco = QSqlDatabase();
        QSqlDatabase::removeDatabase(QLatin1String(ConexaoProjeto));
        r.Descricao = recusas.Explica(caminho, r.Descricao);
        falhou = QStringLiteral(", pois não foi possível abri-lo em %1. ").arg(TrechoDoCaminho(caminho)) + r.Descricao;
        return r;
    }
    ConexaoLimitada::ContaDesfeitas(banco, &desfeitas);
    ++aberturas;
    BancoProjeto = banco;
    return r;
}

bool Prepara(QSqlQuery& consulta, const QString& comando)
{
    if (const auto achada = preparadas.constFind(comando); achada != preparadas.cend()) {
        consulta = *achada;
        return true;
    }
    consulta = QSqlQuery(BancoProjeto);
    if (!consulta.prepare(comando))
        return false;
    if (BancoProjeto.isOpen())
        preparadas.insert(comando, consulta);
    return true;
}

ResultadoArquivo ErroSql(const QSqlError& e, const QString& arquivo)
{
    bool ok = false;
    qint16 n = qint16(e.nativeErrorCode().toInt(&ok));
    if (!ok || n == 0)
        n = qint16(e.type() == QSqlError::NoError ? QSqlError::UnknownError : e.type());
    const QString m = MotivosArquivo::Motivo(e, true);
    const QString motor = e.databaseText().isEmpty() ? e.driverText() : e.databaseText();
    return {n, motor.isEmpty() ? m : m + QStringLiteral(" (") + Trecho(motor) + QStringLiteral(")"), arquivo};
}

QString SemBancoProjeto()
{
    return QStringLiteral("O banco de dados do projeto não está aberto")
        + (falhou.isEmpty() ? QStringLiteral(".") : falhou);
}

void FechaBancoProjeto()
{
    falhou.clear();
    CamposRecusados.clear();
    RecusaAvisada = false;
    preparadas.clear();
    if (!BancoProjeto.isValid())
        return;
    ++aberturas;
    BancoProjeto.close();
    BancoProjeto = QSqlDatabase();
    QSqlDatabase::removeDatabase(QLatin1String(ConexaoProjeto));
}

} // namespace TS_Files
