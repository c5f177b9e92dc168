#pragma once
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

class ESTGEOMET;
class QLineEdit;

// The program directory in memory where the machine has one: the project database commits every field
// it receives to disk, and these tests type whole projects many times over.
class ArquivosDeProjeto : public testing::Test {
protected:
    QTemporaryDir pasta {QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/tessarindo-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/tessarindo-XXXXXX")};
    void SetUp() override;
    void TearDown() override;
};

class Tmpfs;

// The program directory on a small disk of its own that a test can fill (a tmpfs: without root the test is
// skipped).
class DiscoDeProjeto : public ArquivosDeProjeto {
protected:
    QString programa;
    std::unique_ptr<Tmpfs> disco;
    void SetUp() override;
    void TearDown() override;
};

// A file of the program directory.
QString arquivo(const QString& nome);

// Every box, list, option and caption of every child window, by window and name, with what is shown.
using Retrato = std::map<std::string, std::string>;
Retrato Retrata();
// What differs between two pictures of the windows, one line per name.
std::string Diferencas(const Retrato& a, const Retrato& b);

// A text typed into a box: with the focus on it, as the engineer types.
void digita(QLineEdit* caixa, const QString& texto);

// The geometry of the concepts test: rise 1.6, width 1.2, flights of 3 (3.6 alone), separation 0.3; in step
// data when `degraus`, after plan lengths.
void Geometria(ESTGEOMET* g, const QString& codigo, bool degraus);

// Save As and Open under the name given, as the dialog answers.
void SalvaComo(const QString& caminho);
void Abre(const QString& caminho);

// The messages shown, questions aside (the thickness question comes back with the calculation).
QStringList Criticas();
// The questions "Salvar as alterações do projeto?" asked, each checked for its title and icon.
int PerguntasDeSalvar();
// What a project file holds, as read back: one line per value.
QString Guardado(const QString& caminho);
