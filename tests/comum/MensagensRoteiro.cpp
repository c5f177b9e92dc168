#include "comum/MensagensRoteiro.h"

#include <QFileInfo>

void MensagensRoteiro::Mostra(Icone icone, const QString& titulo, const QString& texto)
{
    caixas.push_back({icone, titulo, texto, false});
}

int MensagensRoteiro::Pergunta(Icone icone, const QString& titulo, const QString& texto, int padrao)
{
    caixas.push_back({icone, titulo, texto, true, padrao});
    if (respostas.empty())
        return Nao;
    int r = respostas.front();
    respostas.pop_front();
    return r;
}

int MensagensRoteiro::PerguntaCancelavel(Icone icone, const QString& titulo, const QString& texto, int padrao)
{
    return Pergunta(icone, titulo, texto, padrao);
}

bool SistemaRoteiro::AbreDocumento(const QString& caminho)
{
    abertos << caminho;
    return QFileInfo(caminho).isFile();
}

QString DialogoArquivoRoteiro::Abre(const QString& titulo, const QString& inicial, const QString& filtro)
{
    aberturas.push_back({titulo, filtro, inicial});
    if (respostas.empty())
        return QString();
    QString r = respostas.front();
    respostas.pop_front();
    return r;
}

QString DialogoArquivoRoteiro::Salva(const QString& titulo, const QString& inicial, const QString& filtro)
{
    return Abre(titulo, inicial, filtro);
}

MensagensRoteiro& Roteiro()
{
    return static_cast<MensagensRoteiro&>(Mensagens::Atual());
}

SistemaRoteiro& SistemaDoTeste()
{
    return static_cast<SistemaRoteiro&>(Sistema::Atual());
}

DialogoArquivoRoteiro& DialogoDoTeste()
{
    return static_cast<DialogoArquivoRoteiro&>(DialogoArquivo::Atual());
}

QStringList Criticas()
{
    QStringList textos;
    for (const MensagensRoteiro::Caixa& c : Roteiro().caixas)
        if (!c.pergunta)
            textos << c.texto;
    return textos;
}
