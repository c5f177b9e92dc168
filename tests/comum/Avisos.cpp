#include "comum/Avisos.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

QtMessageHandler doQt = nullptr;
AvisosGravados* gravando = nullptr;
QtMessageHandler antesDaGravacao = nullptr;

void falha(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    doQt(tipo, contexto, texto);
    if (Avisos::Conta(tipo, texto) && testing::UnitTest::GetInstance()->current_test_info())
        ADD_FAILURE() << "Aviso no console: " << texto.toStdString();
}

void grava(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (gravando && Avisos::Conta(tipo, texto))
        gravando->textos << texto;
    antesDaGravacao(tipo, contexto, texto);
}

} // namespace

namespace Avisos {

bool Conta(QtMsgType tipo, const QString& texto)
{
    if (tipo == QtDebugMsg || tipo == QtInfoMsg)
        return false;
    return QGuiApplication::platformName() != QLatin1String("offscreen")
        || !texto.startsWith(QLatin1String("This plugin does not support"));
}

void Instala()
{
    doQt = qInstallMessageHandler(falha);
}

} // namespace Avisos

AvisosGravados::AvisosGravados()
{
    gravando = this;
    antesDaGravacao = qInstallMessageHandler(grava);
}

AvisosGravados::~AvisosGravados()
{
    qInstallMessageHandler(antesDaGravacao);
    gravando = nullptr;
}
