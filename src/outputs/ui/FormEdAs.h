#pragma once
#include "platform/ui/Janelas.h"

#include <QWidget>

class ImagemRecolhe;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The reinforcement drawing editor: one bar position described by the engineer, longitudinal (red) or
// transverse (blue), previewed, written to "TS_DAS.ENT" and drawn by the CAD platform. A topmost tool
// window at the top-left corner of the screen, opened from the toolbox.
class FormEdAs : public QWidget, public Carregavel {
    Q_OBJECT
public:
    FormEdAs();

    static const QString Titulo;

    ImagemRecolhe* Image2;
    QGroupBox* Frame1;
    QCheckBox* Check1; // "Adiciona ao Banco de Dados"
    QCheckBox* Check3; // "Com Descrição da Posição"
    QCheckBox* Check2; // "Com Número da Posição"
    QCheckBox* Check4; // "Cotagem Automática"
    QWidget* Picture1;
    QLabel* Image21;

    QRadioButton* Option3;
    QGroupBox* Frame2;
    QLineEdit* NumberBox4;
    QComboBox* Combo11[2]; // bar counts: longitudinal, transverse
    QComboBox* Combo1;
    QComboBox* Combo10;
    QLineEdit* Numberbox1;
    QToolButton* Command24;
    QToolButton* Command23;

    QRadioButton* Option4;
    QGroupBox* Frame3;
    QLineEdit* NumberBox2;
    QComboBox* Combo4;
    QComboBox* Combo2;
    QLineEdit* Numberbox3;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QToolButton* Command4;
    QToolButton* Command3;

    QLabel* Label6;
    QLabel* Label8;
    QPushButton* Command2;
    QPushButton* Command1;

    // Shows it modeless, in front and active.
    void Mostra();
    // The name of the picture in the preview.
    QString FiguraPrevia() const { return figura; }

    void Form_Load() override;
    void Form_Activate() override;
    void Image2_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    // "Desenha As": checks the fields of the mode, writes the drawing file and types the drawing command.
    void Command1_Click();

protected:
    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    QString figura;
    QWidget* longitudinal();
    QWidget* transversal();
    void Option1_Click();
    void MontaDescricaoPosicao();
    void AtualizaFiguraOpcoes();
    void mostraFigura(const QString& nome);
    // The position box up or down by one; never below 1.
    static void mudaPosicao(QLineEdit* caixa, int passo);
};
