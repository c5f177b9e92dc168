#pragma once
#include "platform/DiretorioPrograma.h"
#include "platform/ui/Janelas.h"
#include "shell/ui/MDIMAIN.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The program directory in memory where the machine has one: the project database commits every field
// it receives to disk, and these tests type whole projects many times over.
class ProgramaEmMemoria : public testing::Test {
protected:
    QTemporaryDir pasta {QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/tessarindo-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/tessarindo-XXXXXX")};
    void SetUp() override { DefineDiretorioPrograma(pasta.path()); }
    void TearDown() override
    {
        Descarrega<MDIMAIN>();
        Janelas::DescarregaTodas();
    }
};
