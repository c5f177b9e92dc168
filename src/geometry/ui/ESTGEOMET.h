#pragma once
#include "platform/ui/Janelas.h"

#include <QHash>
#include <QWidget>

class BotaoImagem;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QVariant;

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
    // The plan lengths solved into the calculated panel, whatever they give: a value that is no number is shown as
    // such, for the calculated geometry's check to refuse.
    void CalculaGeometria();
    // False when the step data were refused ("Valores Inválidos !!!").
    bool CalculaCaixa();
    // From a solve that gave no geometry (step data refused, or plan lengths that give values that are no number)
    // until one that does: no step may go on from the calculated panel.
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
    // Where the slab thickness or the first riser (the box tsGEOH or tsGEOEI) came from.
    enum class Origem {
        Configuracao, // the settings in force
        Digitado,
        Aberto, // a project opened
        Aceito, // the thicker slab the calculation asked for, accepted
        Degraus, // the riser buttons
    };
    // The box shows the text as a value of that origin, even when it showed the same text before; any other write
    // of the box makes its value a typed one.
    void Escreve(QLineEdit* caixa, const QString& texto, Origem origem);
    Origem OrigemDe(const QLineEdit* caixa) const;
    // The other mode's boxes from the geometry just calculated, kept by the project as they show: the step data the
    // plan lengths give, or the plan lengths the step data give.
    void PreencheOutroModo();
    // One value of the mode not in use (field tsLANLY, tsLANE, tsLANS or tsLANN of flight `lance`), as the
    // geometry calculated gives it or a project opened keeps it: its box shows it and the project keeps it as shown.
    // A null value is none: the box is left empty.
    void PoeNoOutroModo(const char* campo, int lance, const QVariant& valor);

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

    bool recusada = false;
    // The origins of tsGEOH and tsGEOEI; the box Escreve is writing.
    QHash<const QLineEdit*, Origem> origens;
    const QLineEdit* escrevendo = nullptr;
};
