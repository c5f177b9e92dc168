#include "comum/Ambiente.h"
#include "comum/Avisos.h"
#include "arquivos/CamadaArquivos.h"
#include "platform/ui/Aparencia.h"
#include "platform/ui/Traducoes.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    CamadaArquivos::Instala();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Traducoes::Instala();
    Aparencia::Instala();
    testing::InitGoogleTest(&argc, argv);
    InstalaAmbienteDeTestes();
    Avisos::Instala();
    return RUN_ALL_TESTS();
}
