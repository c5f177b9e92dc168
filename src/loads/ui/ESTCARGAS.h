#pragma once
#include "platform/ui/Janelas.h"

#include <QWidget>

#include <array>

class BotaoImagem;
class QGroupBox;
class QLabel;
class QLineEdit;

// The loads window: self weight, floor finish, live load and variable actions with their
// coefficients, the total load and the load diagram.
class ESTCARGAS : public QWidget, public Carregavel {
    Q_OBJECT
public:
    ESTCARGAS();

    QGroupBox* FrameCargas;
    QGroupBox* FrameI;
    QGroupBox* FrameJ;
    QGroupBox* FrameK;
    QGroupBox* FrameL;
    QGroupBox* FrameCT;
    QLineEdit* tsCGAI;
    QLineEdit* tsCGAJ;
    QLineEdit* tsCGAK;
    QLineEdit* tsCGAL;
    QLineEdit* tsCGAIC;
    QLineEdit* tsCGAJC;
    QLineEdit* tsCGAKC;
    QLineEdit* tsCGALC;
    QLineEdit* tsCGACT;
    BotaoImagem* ButtonRevest;
    BotaoImagem* ButtonSobrec;
    BotaoImagem* ButtonAcoesV;
    BotaoImagem* ButtonCargasToGeo;
    BotaoImagem* ButtonCargasToResult;
    QWidget* PicCarg;
    QWidget* piccgatop;
    QWidget* piccgamid;
    QWidget* piccgalow;
    QWidget* piccgafix;
    QLabel* lblcgatop;
    QLabel* lblcgamid;
    QLabel* lblcgalow;
    QLabel* lblcgafix;
    QLabel* Image1;

    void ESTCARGASMouseMove();
    void LoadfrmDataGrid(const QString& tabela);
    // A load chosen from the loads database: its value into the box, then its description.
    void EscolheCarga(QLineEdit* caixa, const QString& valor, const QString& descricao);
    // The captions of the three typed loads' rows: the row's letter and name, and the first 20 letters of the
    // description chosen in the loads database while its load is above zero.
    void MostraLegendas();
    // The load diagram and the self-weight label from the boxes: each load times its coefficient.
    void MostraDiagrama();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload() override;
    void Form_Unload() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    QGroupBox* linha(const char* nome, const char* legenda, int topo, QLineEdit*& coeficiente, QLineEdit*& carga,
        const char* nomeCoeficiente, const char* nomeCarga, BotaoImagem** banco, const char* nomeBotao);
    void montaDiagrama();
    void botao(BotaoImagem* b, bool avante);
    // A typed load's row: its boxes, its description, its caption and its project field.
    struct LinhaCarga {
        QLineEdit* caixa;
        QString& descricao;
        QGroupBox* moldura;
        const char* legenda;
        const char* campo;
    };
    std::array<LinhaCarga, 3> linhasCargas();
    void cargaDigitada(const LinhaCarga& linha);
    void mostraLegenda(const LinhaCarga& linha);
};

// The load totals: stores the inputs, forms the total, refreshes the diagram and checks the loads.
void AtualizaCargas();
