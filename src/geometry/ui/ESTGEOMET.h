#pragma once
#include "platform/ui/Janelas.h"

#include <QSet>
#include <QWidget>

class BotaoImagem;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;

// The geometry window: mandatory data, complementary data and calculated geometry, one panel at a time.
class ESTGEOMET : public QWidget, public Carregavel {
    Q_OBJECT
public:
    ESTGEOMET();

    QGroupBox* FrameObrig;
    QGroupBox* FrameCompl;
    QGroupBox* FrameGeo;
    QTabWidget* SSTab2;
    QLabel* ImgPlanta;
    QLabel* ImgPerfil;

    // Mandatory data.
    QLineEdit* tsGEOLVT;
    QLineEdit* tsGEOLX;
    QLineEdit* tsGEOSL;
    QLineEdit* tsGEOH;
    QLineEdit* tsGEOEI;
    QFrame* Frame1;
    QFrame* Frame2;
    QRadioButton* tsGEONDP[3];
    QToolButton* Command3;
    QToolButton* Command5;

    // Complementary data.
    QRadioButton* tsGEODEFGEO;
    QRadioButton* tsGEODEFDEG;
    QLineEdit* tsGEODEFGEOLY[5]; // flights 1 to 4
    QLineEdit* tsGEODEFDEGE[5];
    QLineEdit* tsGEODEFDEGS[5];
    QLineEdit* tsGEODEFDEGN[5];
    QLineEdit* tsGEODEFDEGNDP[4]; // landings 1 to 3

    // Calculated geometry.
    QFrame* FrameGeoOnlyEscadas;
    QFrame* FrameGeoAllEst;
    QLineEdit* tsGEOCALE[5];
    QLineEdit* tsGEOCALS[5];
    QLineEdit* tsGEOCALN[5];
    QLineEdit* tsGEOCALNDP[4];
    QLineEdit* tsGEOCALLV[5];
    QLineEdit* tsGEOCALLH[5];
    QLineEdit* tsGEOCALLP[5];
    QLineEdit* tsGEOCALHM[5];
    QLineEdit* tsGEOCALALFA[5];
    QLabel* LabelBG[8];
    QToolButton* Command1;
    QToolButton* Command2;

    BotaoImagem* ButtonObrigToConcep;
    BotaoImagem* ButtonObrigToCompl;
    BotaoImagem* ButtonComplToObrig;
    BotaoImagem* ButtonComplToGeo;
    BotaoImagem* ButtonGeoToCompl;
    BotaoImagem* ButtonGeoToCargas;

    void FrameObrigMouseMove();
    void FrameComplMouseMove();
    void FrameGeoMouseMove();
    void ButtonGeoToComplClick();
    void Command1_Click();
    void Command2_Click();
    void ESTGEOMETMouseMove();
    // False when the data were refused ("Valores Inválidos !!!").
    bool CalculaGeometria();
    bool CalculaCaixa();
    // From a refused solve until the next one succeeds: the calculated panel still holds an older
    // geometry, which no step may go on from.
    bool GeometriaRecusada() const { return recusada; }
    bool DadosOK();
    bool DadosOK_Orelha_1();

    void Command3_Click();
    void Command5_Click();
    void tsGEODEFDEG_Click();
    void tsGEODEFGEO_Click();
    void tsGEONDP_Click(int indice);
    void ImgPlanta_Click();

    // Shows one of the three panels, hiding the other two.
    void MostraPainel(QGroupBox* painel);
    // The slab thickness or the first riser as the settings give it (the box tsGEOH or tsGEOEI): the value stays the
    // settings' own until anything else writes the box (a project opened, the thickness question, the riser buttons).
    void PoeDaConfiguracao(QLineEdit* caixa, double valor);
    bool DaConfiguracao(const QLineEdit* caixa) const;
    // The value of the box is the engineer's, even when it was written over the same text.
    void DoEngenheiro(QLineEdit* caixa);
    // The other mode's boxes from the geometry just calculated, kept by the project as they show: the step data the
    // plan lengths give, or the plan lengths the step data give.
    void PreencheOutroModo();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload() override;
    void Form_Unload() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    void montaObrig();
    void montaCompl();
    void montaGeo();
    void montaNavegacao();
    void navegacao(BotaoImagem* botao, bool avante, bool bipaNaoArmado);
    void resetaPainel(QGroupBox* painel, BotaoImagem* volta, BotaoImagem* avanca);
    void caixaComplementar(QLineEdit* caixa, bool degraus, const QString& mascara);
    bool recusaValores();
    float espelhoMostrado() const;
    void degrausDoPasso();

    bool recusada = false;
    // The boxes of tsGEOH and tsGEOEI whose values the settings gave; while one is written by them, its own write.
    QSet<const QLineEdit*> daConfiguracao;
    const QLineEdit* escritaDaConfiguracao = nullptr;
};
