#pragma once
#include "outputs/ui/JanelaResultados.h"

class QComboBox;
class QLabel;
class QLineEdit;

// The results window of the L stair with four support beams: a tab per flight, the quantities tab,
// and the plan and profile of the stair with its reinforcement.
class ESTx20 : public JanelaResultados {
    Q_OBJECT
public:
    ESTx20();

    // Indexed by flight k (1, 2) and value j, position p or quantity.
    QLineEdit* tsRESREAMOMVAL[3][5] = {};
    QLineEdit* tsRESREAMOMID[3][3] = {};
    QLineEdit* tsRESARMAS[3][4] = {};
    QLineEdit* tsRESARMN[3][4] = {};
    QComboBox* tsRESARMNB[3][4] = {};
    QComboBox* tsRESARMFI[3][4] = {};
    QComboBox* tsRESARMESP[3][4] = {};
    QLineEdit* tsRESARMCOMP[3][4] = {};
    // Index 0 holds the total.
    QLabel* tsLANCONFE[3] = {};
    QLabel* tsLANCONCON[3] = {};
    QLabel* tsLANCONFOR[3] = {};

protected:
    void resizeEvent(QResizeEvent* evento) override;
    // The same plan for the stair and the ramp.
    QPixmap FiguraPlanta(QSize tamanho) const override;

private:
    QWidget* lance(int k);
    QWidget* consumo();
};
