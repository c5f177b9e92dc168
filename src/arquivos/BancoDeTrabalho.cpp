#include "arquivos/BancoDeTrabalho.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/CamadaArquivos.h"
#include "arquivos/CaminhosFixos.h"
#include "arquivos/ConexaoLimitada.h"
#include "arquivos/Descritor.h"
#include "arquivos/LeituraLimitada.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/RecusasDaCamada.h"
#include "arquivos/Sobras.h"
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
#include <QtEndian>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace BancoDeTrabalho {
namespace {

const char* const ConexaoCriacao = "CriaBancoProjeto";

// The working database made last, which the engine opens at its path only as the file made.
QString fixado;
// The path Cria was last given, beside which every copy's working database lies, and the folder that holds them.
QString base;
std::optional<Identidade> pastaDeTrabalho;
// Its lock, which tells every other running copy that it is in use, held until the next Cria or the copy's end.
Descritor trava;
// How many copies may work in one folder at once, each in a database of its own.
constexpr int MaisCopias = 64;
// What the program writes in the header of each working database it makes (the engine's application id), mixed with
// the file's own number: neither another program's database, nor a project, nor a copy of a working database's bytes
// bears it.
constexpr quint32 Marca = 0x54734454;
constexpr int OndeAMarca = 68;

quint32 marcaDe(const struct stat& st)
{
    return Marca ^ quint32(st.st_ino);
}

// As the program makes a working database: a regular file of this user's, of one name, that no other user may read.
bool privado(const struct stat& st)
{
    return S_ISREG(st.st_mode) && st.st_uid == geteuid() && st.st_nlink == 1 && (st.st_mode & 07777) == 0600;
}

// The file open at the descriptor bears in its header the mark of a working database made as that very file. The mark
// of the file whose number undoes Marca is no mark: every database without one, a project saved among them, bears it.
bool marcado(const Descritor& arquivo, const struct stat& st)
{
    uchar marca[4];
    return marcaDe(st) != 0 && arquivo.Le(marca, sizeof marca, OndeAMarca) == sizeof marca
        && qFromBigEndian<quint32>(marca) == marcaDe(st);
}

// The file the look found, when it is a working database a copy of the program made there and no running copy holds:
// its turn taken, so that no other copy takes it meanwhile. False for anything else, or once another copy holds it or
// put another file at the name.
bool deixado(ArquivoDestino::Destino& alvo)
{
    if (!alvo.Existe() || !alvo.PelaLigacao().isEmpty() || !privado(*alvo.Estado()))
        return false;
    QString motivo;
    const Descritor achado(alvo.AbreParaLer(motivo));
    struct stat st { };
    struct stat noNome { };
    return achado.Aberto() && fstat(achado.Fd(), &st) == 0 && privado(st) && marcado(achado, st)
        && alvo.Turno(false) == ArquivoDestino::Destino::Vez::Tomada && alvo.Ve(alvo.Nome(), noNome)
        && MesmoArquivo(st, noNome);
}

// What lies at a name passed over, as the engineer is told when no name is free: empty for a working database a copy
// of the program made there (another copy holds it, or took the name first); else what it is and whose, or what lies
// beside it.
QString ocupante(const ArquivoDestino::Destino& alvo)
{
    if (!alvo.AlvoDaLigacao().isEmpty())
        return QStringLiteral("uma ligação para ") + alvo.AlvoDaLigacao();
    struct stat st { };
    if (!alvo.Ve(alvo.Nome(), st)) {
        for (const char* sufixo : VizinhosDoBanco::Sufixos)
            if (alvo.Ve(alvo.Nome() + sufixo, st))
                return MotivosArquivo::DeQuem(st.st_mode, st.st_uid) + QStringLiteral(" ao lado, ")
                    + TrechoDoCaminho(QFile::decodeName(alvo.Nome() + sufixo));
        return {};
    }
    // What lies there now, which another copy may have put there since the look.
    QString motivo;
    struct stat aberto { };
    const Descritor achado(S_ISREG(st.st_mode) ? LeituraLimitada::Abre(alvo.Pasta(), alvo.Nome(), motivo, aberto) : -1);
    if (achado.Aberto() && privado(aberto) && marcado(achado, aberto))
        return {};
    return MotivosArquivo::DeQuem(st.st_mode, st.st_uid)
        + (S_ISREG(st.st_mode) ? QStringLiteral(" que não é um banco de dados de trabalho do Tessarindo") : QString());
}

// What the engine left beside the working database held goes, so that none of it is read into the one made in its
// place: false when something there cannot go.
bool semVizinhos(ArquivoDestino::Destino& alvo)
{
    for (const char* sufixo : VizinhosDoBanco::Sufixos)
        if (!alvo.ApagaVizinho(sufixo).isEmpty())
            return false;
    return true;
}

// Beside a name found free, something lies: another copy's, about to take the name, or another program's.
bool comVizinhos(const ArquivoDestino::Destino& alvo)
{
    for (const char* sufixo : VizinhosDoBanco::Sufixos)
        if (alvo.Ha(alvo.Nome() + sufixo))
            return true;
    return false;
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

// What a copy that ended left at the other copies' names goes, with what its engine left beside it; whatever else
// lies there stays, and so does whatever cannot go.
void limpaDeixados(const QString& caminho, const QString& meu, const QByteArrayList& naPasta)
{
    for (int n = 1; n <= MaisCopias; ++n) {
        const QString nome = daCopia(caminho, n);
        if (nome == meu || !naPasta.contains(QFile::encodeName(QFileInfo(nome).fileName())))
            continue;
        ArquivoDestino::Destino alvo(nome);
        struct stat st { };
        // Only while the name holds the file found, held.
        if (deixado(alvo) && semVizinhos(alvo) && alvo.Ve(alvo.Nome(), st) && MesmoArquivo(st, *alvo.Estado()))
            unlinkat(alvo.Pasta(), alvo.Nome().constData(), 0);
    }
}

// Runs the statements in the new database at the path, as one change, and marks it as the file of that number.
ResultadoArquivo preenche(const QString& copia, const struct stat& feito, const QStringList& comandos,
    const std::function<ResultadoArquivo(const QSqlError&)>& erroSql)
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
            // engine keeps no journal on disk and syncs nothing, nor does putting the copy in place. The commit
            // is a statement: the driver's keeps the engine's text, not its number, and a full disk would not be told
            // as one.
            const QStringList passos = QStringList {QStringLiteral("PRAGMA journal_mode = MEMORY"),
                                           QStringLiteral("PRAGMA synchronous = OFF"), QStringLiteral("BEGIN")}
                + comandos
                + QStringList {
                    QStringLiteral("PRAGMA application_id = %1").arg(qint32(marcaDe(feito))), QStringLiteral("COMMIT")};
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

// Why the engine cannot be held to the file made at the path: the program holds it to another already.
QString jaFixado(const QString& caminho)
{
    return QStringLiteral("O Tessarindo já usa o caminho %1 para outro arquivo; tente de novo.")
        .arg(TrechoDoCaminho(caminho));
}

// Makes the database at the name the look found, as Cria says: nothing when the name is passed over, and what lies
// there then (ocupante).
std::optional<Criado> criaEm(ArquivoDestino::Destino& alvo, const QString& nome, const QStringList& comandos,
    const std::function<ResultadoArquivo(const QSqlError&)>& erroSql, QString& ocupado)
{
    const auto criado = [&](qint16 numero, const QString& descricao) { return Criado {{numero, descricao, nome}}; };
    // Held while it is replaced, so that no other copy's New takes it too.
    if (alvo.Existe() ? !deixado(alvo) || !semVizinhos(alvo) : !alvo.Ausente() || comVizinhos(alvo)) {
        ocupado = ocupante(alvo);
        return std::nullopt;
    }
    Substituicao::Substituto copia(alvo, {CamadaArquivos::MaiorCaminho(), VizinhosDoBanco::MaiorSufixo});
    if (!copia.Erro().isEmpty())
        return criado(QFileDevice::OpenError, copia.Erro());
    struct stat feito { };
    // Private to this user whatever the mask, and locked before it takes the name, so that no other copy ever sees it
    // there free.
    if (fchmod(copia.Descritor(), 0600) != 0 || fstat(copia.Descritor(), &feito) != 0)
        return criado(QFileDevice::PermissionsError, MotivosArquivo::SemPermissoes);
    // A lock of its own kind, apart from the engine's locks on the same file.
    if (!Sobras::Prende(copia.Descritor()))
        return criado(QFileDevice::OpenError, MotivosArquivo::Motivo(errno));
    const CamadaArquivos::Recusas recusas;
    if (!CamadaArquivos::Fixa(copia.Caminho(), copia.Descritor(), copia.Troca()))
        return criado(QFileDevice::OpenError, jaFixado(copia.Caminho()));
    ResultadoArquivo r;
    {
        const auto solta = qScopeGuard([&] { CamadaArquivos::Solta(copia.Caminho()); });
        r = preenche(copia.Caminho(), feito, comandos, erroSql);
    }
    // The caller's words name the name this copy tried.
    if (r.Numero != 0)
        return Criado {{r.Numero, recusas.Explica(copia.Caminho(), r.Descricao), nome}};
    const QString caminho = alvo.Caminho();
    if (!CamadaArquivos::Fixa(caminho, copia.Descritor(),
            QStringLiteral("O banco de dados %1, que o Tessarindo acabou de criar, foi trocado ou removido por outro "
                           "programa; tente de novo.")
                .arg(TrechoDoCaminho(nome)),
            CamadaArquivos::Uso::Rascunho))
        return criado(QFileDevice::OpenError, jaFixado(caminho));
    // Not synced: a power cut may leave at the name a file without its bytes, and so without the mark, which the next
    // New passes over as any other.
    if (const QString f = copia.ColocaNoLugar(Substituicao::Duracao::Rascunho); !f.isEmpty()) {
        CamadaArquivos::Solta(caminho);
        // Another copy, or another program, took the name or the file found first.
        if (copia.Apareceu() || copia.Mudou()) {
            ocupado = ocupante(alvo);
            return std::nullopt;
        }
        return criado(QFileDevice::RenameError, f);
    }
    trava = Descritor::Duplica(copia.Descritor());
    fixado = caminho;
    return criado(0, QString());
}

// Why no name is free for a working database in the folder: other copies hold them, or, where other things lie at some
// of them, what lies there, the first few named.
QString semNomeLivre(const QString& pasta, const QStringList& alheios)
{
    if (alheios.isEmpty())
        return QStringLiteral("Outras cópias do Tessarindo usam todos os bancos de dados de trabalho de %1.")
            .arg(TrechoDoCaminho(pasta));
    constexpr int Citados = 3;
    const qsizetype deCopias = MaisCopias - alheios.size();
    QString texto = QStringLiteral("Não há nome livre para um banco de dados de trabalho do Tessarindo em %1: ")
                        .arg(TrechoDoCaminho(pasta));
    if (deCopias > 0)
        texto += QStringLiteral("%1 dos %2 nomes são de outras cópias do Tessarindo em uso, e nos outros %3 há o que o "
                                "Tessarindo não fez: ")
                     .arg(deCopias)
                     .arg(MaisCopias)
                     .arg(alheios.size());
    else
        texto += QStringLiteral("em todos os %1 nomes há o que o Tessarindo não fez: ").arg(MaisCopias);
    texto += alheios.mid(0, Citados).join(QStringLiteral("; "));
    if (alheios.size() > Citados)
        texto += QStringLiteral("; e outros %1").arg(alheios.size() - Citados);
    return texto
        + QStringLiteral(
            ". O Tessarindo não apaga nem substitui nada disso: apague ou mova o que não for mais preciso%1.")
              .arg(deCopias > 0 ? QStringLiteral(", ou feche outras cópias do Tessarindo") : QString());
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
    pastaDeTrabalho.reset();
    // What lies at the names passed over that no other copy holds, each said.
    QStringList alheios;
    for (int n = 1; n <= MaisCopias; ++n) {
        const QString nome = daCopia(caminho, n);
        ArquivoDestino::Destino alvo(nome);
        // A folder not reached is no place for any of them.
        if (alvo.Pasta() < 0)
            return {{qint16(QFileDevice::OpenError), alvo.Recusa(), nome}, true};
        pastaDeTrabalho = Identidade::DoDescritor(alvo.Pasta());
        QString ocupado;
        if (const std::optional<Criado> c = criaEm(alvo, nome, comandos, erroSql, ocupado)) {
            if (c->resultado.Numero == 0)
                limpaDeixados(caminho, nome, alvo.NaPasta());
            return *c;
        }
        if (!ocupado.isEmpty())
            alheios << QStringLiteral("em %1, %2").arg(TrechoDoCaminho(QFileInfo(nome).fileName()), ocupado);
    }
    return {{qint16(QFileDevice::OpenError), semNomeLivre(QFileInfo(caminho).path(), alheios), caminho}};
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

QString Reservado(const ArquivoDestino::Destino& alvo)
{
    const std::optional<Identidade> pasta = alvo.Pasta() < 0 ? std::nullopt : Identidade::DoDescritor(alvo.Pasta());
    // Letter case aside, for a folder on a disk that ignores it.
    for (int n = 1; pasta && pastaDeTrabalho && pasta->Mesmo(*pastaDeTrabalho) && n <= MaisCopias; ++n)
        if (QFile::encodeName(QFileInfo(daCopia(base, n)).fileName()).compare(alvo.Nome(), Qt::CaseInsensitive) == 0)
            return QStringLiteral("O nome %1 é reservado aos bancos de dados de trabalho do Tessarindo na pasta %2: "
                                  "salve o projeto com outro nome ou em outra pasta.")
                .arg(TrechoDoCaminho(QFile::decodeName(alvo.Nome())), TrechoDoCaminho(alvo.CaminhoDaPasta()));
    const std::optional<Identidade> achado = alvo.Achado();
    return achado && DeTrabalho(*achado) ? NaoGuarda : QString();
}

} // namespace BancoDeTrabalho
