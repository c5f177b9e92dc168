#pragma once
#include "platform/ui/Janelas.h"

#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The project's title block: five texts stored in the project database on OK.
class ESTLEGENDA : public QWidget, public Carregavel {
    Q_OBJECT
public:
    ESTLEGENDA();

    QLineEdit* tsESTPROJ;
    QLineEdit* tsESTCLI;
    QLineEdit* tsESTEND;
    QLineEdit* tsESTRESP;
    QPlainTextEdit* tsESTOBS;
    QPushButton* Command1;

    void Form_Load() override;
    void Command1_Click();
    // Takes the texts shown as confirmed and stores them, as OK does once they pass its check.
    void Confirma();
    // The texts last confirmed with OK, stored again in the rows of the concept code now in force; nothing
    // before the first OK.
    void GravaLegenda();
    // The remarks as stored: line breaks as carriage return and line feed.
    QString Observacoes() const;

    static constexpr int LimiteLinha = 55;
    static constexpr int LimiteObservacoes = 165;

private:
    std::optional<std::array<QString, 5>> confirmados;
};
