#include "platform/ui/MensagensQt.h"

#include <QApplication>
#include <QMessageBox>

namespace {
QMessageBox::Icon icone(Mensagens::Icone i)
{
    switch (i) {
    case Mensagens::Icone::Critico:
        return QMessageBox::Critical;
    case Mensagens::Icone::Informacao:
        return QMessageBox::Information;
    case Mensagens::Icone::Exclamacao:
        return QMessageBox::Warning;
    case Mensagens::Icone::Pergunta:
        return QMessageBox::Question;
    case Mensagens::Icone::Nenhum:
        break;
    }
    return QMessageBox::NoIcon;
}

// Message texts break lines with a carriage return alone.
QString linhas(QString texto)
{
    return texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QMessageBox::StandardButton botao(int resposta)
{
    switch (resposta) {
    case Mensagens::Nao:
        return QMessageBox::No;
    case Mensagens::Cancelar:
        return QMessageBox::Cancel;
    default:
        return QMessageBox::Yes;
    }
}

int executa(Mensagens::Icone i, const QString& titulo, const QString& texto, QMessageBox::StandardButtons botoes,
    QMessageBox::StandardButton padrao = QMessageBox::NoButton)
{
    QMessageBox caixa(icone(i), titulo, linhas(texto), botoes, QApplication::activeWindow());
    if (padrao != QMessageBox::NoButton)
        caixa.setDefaultButton(padrao);
    // A text may quote a file's name or content: shown as it is, never read as markup.
    caixa.setTextFormat(Qt::PlainText);
    return caixa.exec();
}
} // namespace

void MensagensQt::Mostra(Icone i, const QString& titulo, const QString& texto)
{
    executa(i, titulo, texto, QMessageBox::Ok);
}

int MensagensQt::Pergunta(Icone i, const QString& titulo, const QString& texto, int padrao)
{
    return executa(i, titulo, texto, QMessageBox::Yes | QMessageBox::No, botao(padrao)) == QMessageBox::Yes ? Sim : Nao;
}

int MensagensQt::PerguntaCancelavel(Icone i, const QString& titulo, const QString& texto, int padrao)
{
    switch (executa(i, titulo, texto, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, botao(padrao))) {
    case QMessageBox::Yes:
        return Sim;
    case QMessageBox::No:
        return Nao;
    default:
        return Cancelar;
    }
}

void MensagensQt::Beep()
{
    QApplication::beep();
}
