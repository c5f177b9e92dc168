#include "arquivos/RecusasDaCamada.h"

#include "arquivos/MotivosArquivo.h"
#include "arquivos/Trecho.h"
#include "arquivos/VizinhosDoBanco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace CamadaArquivos {
namespace {

thread_local quint64 recusadas = 0;
thread_local Recusa ultima;

// The system's refusal to open a file: why, and which file.
struct Falha {
    std::string caminho;
    int erro = 0;
};
// Of the files the engine could not do without, the last one the system refused.
thread_local quint64 falhas = 0;
thread_local Falha ultimaFalha;
thread_local Falha primeiraFalha; // of the opening under way

// The file refused as the engineer knows it, by where it stands to the database at the path, or to the file that
// database copies: the database itself, what lies beside it, a link on the way to it, or another file, whole.
QString nomeado(const std::string& recusado, const QString& banco, const QString& copiado)
{
    const QString arquivo = QFile::decodeName(QByteArray::fromStdString(recusado));
    const QString caminho = QDir::cleanPath(QFileInfo(banco).absoluteFilePath());
    const QString mostrado = copiado.isEmpty() ? banco : copiado;
    if (arquivo == caminho)
        return QStringLiteral("O arquivo ") + TrechoDoCaminho(QFileInfo(mostrado).fileName());
    for (const char* s : VizinhosDoBanco::Sufixos)
        if (arquivo == caminho + QLatin1String(s))
            return MotivosArquivo::AoLado(mostrado + QLatin1String(s));
    if (caminho.startsWith(arquivo + u'/'))
        return QStringLiteral("No caminho do arquivo, ") + TrechoDoCaminho(arquivo);
    return QStringLiteral("O arquivo ") + TrechoDoCaminho(arquivo);
}

} // namespace

void Anota(Recusa recusa)
{
    ultima = std::move(recusa);
    ++recusadas;
}

Abertura::Abertura()
    : antes(recusadas)
{
    primeiraFalha = {};
}

void Abertura::Falhou() const
{
    if (recusadas != antes || primeiraFalha.erro == 0)
        return;
    ultimaFalha = primeiraFalha;
    ++falhas;
}

void NaoAbriu(const std::string& caminho, int erro)
{
    if (primeiraFalha.erro == 0)
        primeiraFalha = {caminho, erro};
}

Recusas::Recusas()
    : inicio(recusadas)
    , inicioFalhas(falhas)
{
}

QString Recusas::Motivo(const QString& banco, const QString& copiado) const
{
    if (recusadas == inicio)
        return {};
    const Recusa& r = ultima;
    const QString oQue = nomeado(r.caminho, banco, copiado);
    switch (r.tipo) {
    case Recusa::NomeiaOutro:
        return MotivosArquivo::NomeiaOutroArquivo(oQue);
    case Recusa::SemLeitura:
        return MotivosArquivo::SemLeitura(oQue);
    case Recusa::OutroNome:
        return MotivosArquivo::OutroNome(oQue, r.nomes);
    case Recusa::OutroDono:
        return MotivosArquivo::OutroDono(oQue, r.dono, r.donoDoBanco);
    case Recusa::Trocado:
        return r.motivo;
    case Recusa::NaoFeito:
        return MotivosArquivo::NaoApagado(oQue);
    case Recusa::NaoComum:
        break;
    }
    return MotivosArquivo::NaoComum(r.modo, oQue);
}

QString Recusas::Explica(const QString& banco, const QString& motivo, const QString& copiado) const
{
    if (motivo.isEmpty())
        return {};
    if (const QString recusado = Motivo(banco, copiado); !recusado.isEmpty())
        return recusado;
    if (falhas == inicioFalhas)
        return motivo;
    return MotivosArquivo::NaoAberto(nomeado(ultimaFalha.caminho, banco, copiado), ultimaFalha.erro);
}

} // namespace CamadaArquivos
