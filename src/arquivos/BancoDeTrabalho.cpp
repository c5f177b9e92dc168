#include "arquivos/BancoDeTrabalho.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/CamadaArquivos.h"
#include "arquivos/CaminhosFixos.h"
#include "arquivos/ConexaoLimitada.h"
#include "arquivos/Descritor.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/RecusasDaCamada.h"
#include "arquivos/Substituicao.h"
#include "arquivos/Trecho.h"
#include "arquivos/VizinhosDoBanco.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace BancoDeTrabalho {
namespace {

const char* const ConexaoCriacao = "CriaBancoProjeto";

// The working database made last, which the engine opens at its path only as the file made.
QString fixado;
// The path Cria was last given, beside which every copy's working database lies.
QString base;
// Its lock, which tells every other running copy that it is in use, held until the next Cria or the copy's end.
Descritor trava;
// How many copies may work in one folder at once, each in a database of its own.
constexpr int MaisCopias = 64;

// Takes the lock on the file open at the descriptor, without waiting: false while another copy holds it. A lock of
// its own kind, apart from the engine's locks on the same file.
bool prende(int fd)
{
    return flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// The file the look found, open and locked, so that no other copy takes it meanwhile; not open when another copy
// holds it, or when it could not be opened (then what follows decides).
struct Livre {
    Descritor achado;
    bool emUso = false;
};
Livre livre(const ArquivoDestino::Destino& alvo)
{
    Livre l;
    QString motivo;
    l.achado = Descritor(alvo.AbreParaLer(motivo));
    l.emUso = l.achado.Aberto() && !prende(l.achado.Fd());
    return l;
}

// The name of the n-th copy's database: the path given for the first, "-n" before its extension for the others.
QString daCopia(const QString& caminho, int n)
{
    if (n == 1)
        return caminho;
    const qsizetype barra = caminho.lastIndexOf(QLatin1Char('/'));
    qsizetype ponto = caminho.lastIndexOf(QLatin1Char('.'));
    if (ponto <= barra + 1)
        ponto = caminho.size();
    return caminho.left(ponto) + QStringLiteral("-%1").arg(n) + caminho.mid(ponto);
}

// What a copy that ended left at the other copies' names goes, with what its engine left beside it; a database
// another running copy holds stays, and so does whatever cannot go.
void limpaDeixados(const QString& caminho, const QString& meu, const QByteArrayList& naPasta)
{
    for (int n = 1; n <= MaisCopias; ++n) {
        const QString nome = daCopia(caminho, n);
        if (nome == meu || !naPasta.contains(QFile::encodeName(QFileInfo(nome).fileName())))
            continue;
        ArquivoDestino::Destino alvo(nome);
        if (!alvo.Existe())
            continue;
        const Livre l = livre(alvo);
        if (!l.achado.Aberto() || l.emUso)
            continue;
        bool vizinhos = true;
        for (const char* sufixo : VizinhosDoBanco::Sufixos)
            vizinhos = vizinhos && alvo.ApagaVizinho(sufixo).isEmpty();
        if (vizinhos)
            alvo.ApagaVizinho("");
    }
}

// Runs the statements in the new database at the path, as one change.
ResultadoArquivo preenche(
    const QString& copia, const QStringList& comandos, const std::function<ResultadoArquivo(const QSqlError&)>& erroSql)
{
    ResultadoArquivo r;
    {
        QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(ConexaoCriacao));
        banco.setDatabaseName(copia);
        if (const QSqlError e = ConexaoLimitada::Abre(banco); e.isValid()) {
            r = erroSql(e);
        } else {
            QSqlQuery q(banco);
            // No other connection sees the copy before it takes the name, and a copy that fails goes whole: the
            // engine keeps no journal on disk and syncs nothing; putting the copy in place syncs it once. The commit
            // is a statement: the driver's keeps the engine's text, not its number, and a full disk would not be told
            // as one.
            const QStringList passos = QStringList {QStringLiteral("PRAGMA journal_mode = MEMORY"),
                                           QStringLiteral("PRAGMA synchronous = OFF"), QStringLiteral("BEGIN")}
                + comandos + QStringList {QStringLiteral("COMMIT")};
            for (const QString& passo : passos)
                if (!q.exec(passo)) {
                    r = erroSql(q.lastError());
                    break;
                }
            banco.close();
        }
    }
    QSqlDatabase::removeDatabase(QLatin1String(ConexaoCriacao));
    return r;
}

// Makes the database at the name the look found, as Cria says.
Criado criaEm(ArquivoDestino::Destino& alvo, const QString& caminho, const QStringList& comandos,
    const std::function<ResultadoArquivo(const QSqlError&)>& erroSql)
{
    const auto criado = [&](qint16 numero, const QString& descricao) { return Criado {{numero, descricao, caminho}}; };
    // A folder, a pipe or a device in the place of the file is named, and stays.
    if (!alvo.Recusa().isEmpty())
        return {{qint16(QFileDevice::OpenError), alvo.Recusa(), caminho}, true};
    if (const struct stat* st = alvo.Estado(); st && st->st_uid != geteuid())
        return criado(QFileDevice::RemoveError,
            QStringLiteral("O arquivo %1 pertence ao usuário %2, e o Tessarindo não o substitui. Se nenhum programa o "
                           "usa, apague-o e tente de novo.")
                .arg(TrechoDoCaminho(caminho), MotivosArquivo::Usuario(st->st_uid)));
    // What the engine left beside the file it replaces would be read into the new one; another's stays, named.
    for (const char* sufixo : VizinhosDoBanco::Sufixos)
        if (const QString f = alvo.ApagaVizinho(sufixo); !f.isEmpty())
            return criado(QFileDevice::RemoveError, f);
    Substituicao::Substituto copia(alvo, {CamadaArquivos::MaiorCaminho(), VizinhosDoBanco::MaiorSufixo});
    if (!copia.Erro().isEmpty())
        return criado(QFileDevice::OpenError, copia.Erro());
    // Locked before it takes the name, so that no other copy ever sees it there free.
    if (!prende(copia.Descritor()))
        return criado(QFileDevice::OpenError, MotivosArquivo::Motivo(errno));
    const CamadaArquivos::Recusas recusas;
    ResultadoArquivo r;
    {
        CamadaArquivos::Fixa(copia.Caminho(), copia.Descritor(), copia.Troca());
        const auto solta = qScopeGuard([&] { CamadaArquivos::Solta(copia.Caminho()); });
        r = preenche(copia.Caminho(), comandos, erroSql);
    }
    r.Descricao = recusas.Explica(copia.Caminho(), r.Descricao);
    if (r.Numero == 0 && !copia.Herda())
        return criado(
            QFileDevice::PermissionsError, QStringLiteral("Não foi possível dar as permissões ao arquivo novo."));
    // The caller's words name the path it gave; the file is the name this copy took.
    if (r.Numero != 0) {
        r.Arquivo = caminho;
        return {r};
    }
    if (const QString f = copia.ColocaNoLugar(); !f.isEmpty())
        return criado(QFileDevice::RenameError, f);
    trava = Descritor::Duplica(copia.Descritor());
    fixado = alvo.Caminho();
    CamadaArquivos::Fixa(fixado, copia.Descritor(),
        QStringLiteral("O banco de dados %1, que o Tessarindo acabou de criar, foi trocado ou removido por outro "
                       "programa; tente de novo.")
            .arg(TrechoDoCaminho(caminho)));
    return criado(0, QString());
}

} // namespace

Criado Cria(const QString& caminho, const QStringList& comandos,
    const std::function<ResultadoArquivo(const QSqlError&)>& erroSql)
{
    if (!fixado.isEmpty())
        CamadaArquivos::Solta(std::exchange(fixado, QString()));
    // This copy's own database is free again for the new one.
    trava.Fecha();
    base = caminho;
    for (int n = 1; n <= MaisCopias; ++n) {
        const QString nome = daCopia(caminho, n);
        ArquivoDestino::Destino alvo(nome);
        // Held while it is replaced, so that no other copy's New takes it too.
        const Livre l = alvo.Existe() ? livre(alvo) : Livre {};
        if (l.emUso)
            continue;
        Criado c = criaEm(alvo, nome, comandos, erroSql);
        if (c.resultado.Numero == 0)
            limpaDeixados(caminho, nome, alvo.NaPasta());
        return c;
    }
    return {{qint16(QFileDevice::OpenError),
        QStringLiteral("Outras cópias do Tessarindo usam todos os bancos de dados de trabalho de %1.")
            .arg(TrechoDoCaminho(QFileInfo(caminho).path())),
        caminho}};
}

bool DeTrabalho(const Identidade& arquivo)
{
    if (base.isEmpty())
        return false;
    const QByteArrayList naPasta = ArquivoDestino::Destino(base).NaPasta();
    for (int n = 1; n <= MaisCopias; ++n) {
        const QString nome = daCopia(base, n);
        if (!naPasta.contains(QFile::encodeName(QFileInfo(nome).fileName())))
            continue;
        if (const std::optional<Identidade> achado = ArquivoDestino::Destino(nome).Achado();
            achado && achado->Mesmo(arquivo))
            return true;
    }
    return false;
}

} // namespace BancoDeTrabalho
