#include "arquivos/CamadaArquivos.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// The main of the tests of the core alone: no windows, so that they run in a moment.
int main(int argc, char** argv)
{
    CamadaArquivos::Instala();
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
