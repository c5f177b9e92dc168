#pragma once
#include "comum/ProgramaEmMemoria.h"

#include <QDir>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

class ESTGEOMET;
class JanelaResultados;
class QComboBox;
class QLineEdit;
class QWidget;

// Projects typed through the windows, in a program directory in memory.
class ArquivosDeProjeto : public ProgramaEmMemoria { };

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

// The geometry of the concepts test: rise 1.6, width 1.2, flights of 3 (3.6 alone), separation 0.3; in step
// data when `degraus`, after plan lengths.
void Geometria(ESTGEOMET* g, const QString& codigo, bool degraus);

// The rows a statement reads from a project file, opened read-only with the engine itself; none when it fails.
QList<QVariantList> LinhasDoArquivo(const QString& caminho, const QString& consulta);

// Save As under the name given, as the dialog answers (Open: Abre, with the main window's helpers).
void SalvaComo(const QString& caminho);

// The questions "Salvar as alterações do projeto?" asked, each checked for its title and icon.
int PerguntasDeSalvar();
// The questions asked in its place while Save is off, each checked for its title, icon and default button (Não): the
// reason each gives why the project cannot be saved.
QStringList PerguntasSemSalvar();
// The questions Save asks before the project's file loses what an X discarded, each checked for its title, icon and
// default button (Não): what each names.
QStringList PerguntasDePerder();

// A child window closed with the X of its frame.
void FechaPelaMoldura(QWidget* janela);
// An entry of a gauge list chosen as by a click.
void EscolheBitola(QComboBox* lista, int indice);
// The bars a results window shows for a position ("11"): count, gauge and spacing.
QString Barras(const JanelaResultados* r, const QString& posicao);
