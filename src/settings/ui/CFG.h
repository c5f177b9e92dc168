#pragma once
#include "platform/ui/Janelas.h"
#include "settings/TS_Cfg.h"

#include <QWidget>

class BotaoImagem;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;

// The settings window: where the engineer edits the design settings; they come into force at Confirm.
class CFG : public QWidget, public Carregavel, public TS_Cfg::FormularioCfg {
    Q_OBJECT
public:
    CFG();

    QLineEdit* tsCFGESPMULT;
    QLineEdit* tsCFGESPMAXAS;
    QLineEdit* tsCFGESPMINAS;
    QLineEdit* tsCFGALTMIN;
    QLineEdit* tsCFGSECASMIN;
    QLineEdit* tsCFGFATSECMIN;
    QComboBox* tsCFGASMINHHM;
    QLineEdit* tsCFGBASVIGDES;
    QLineEdit* tsCFGINCLMAX;
    QLineEdit* tsCFGESPELINI;
    QLineEdit* tsCFGESPELFIN;
    QComboBox* tsCFGTIPOACO;
    QLineEdit* tsCFGACOMIN;
    QComboBox* tsCFGBITOUNID;
    QLineEdit* tsCFGCONCFCK;
    QLineEdit* tsCFGCONCPESESP;
    QLineEdit* tsCFGMAJCARGAS;
    QLineEdit* tsCFGCONCMIN;
    QLineEdit* tsCFGCOBMIN;

    BotaoImagem* buttoncfgcancel;
    BotaoImagem* buttoncfgset;
    BotaoImagem* buttoncfgrecall;
    BotaoImagem* buttoncfgsave;

    void Form_Load() override;
    // Left for another window: the edits not confirmed go, and it shows the settings in force.
    void Form_Deactivate() override;
    // The boxes shown red whose values now pass, their pair mended or their value replaced, turn back.
    void DesmarcaAceitas();

    void ButtonCFGSet_Click();
    void ButtonCFGRecall_Click();
    void ButtonCFGSave_Click();
    void buttoncfgcancel_Click();

    QString Texto(const QString& chave) const override;
    void DefineTexto(const QString& chave, const QString& texto) override;
    int Indice(const QString& chave) const override;
    void DefineIndice(const QString& chave, int indice) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    QGroupBox* moldura(const char* nome, const char* legenda);
    QLineEdit* caixa(QGridLayout* grade, const char* chave);
    QComboBox* lista(QGridLayout* grade, const char* chave);
    BotaoImagem* botao(const char* nome, const char* dica, bool avante);
    // The click of Confirm, Recall or Cancel when not armed.
    void recusa();
    // Confirm's and Save's check of every box: the first failure is shown, its box red and focused.
    bool confere();
    void avisa(const ResultadoArquivo& resultado);
};

namespace Module_FUNCOES {
// From the settings window, loading it when needed.
void AplicaConfiguracao();
} // namespace Module_FUNCOES
