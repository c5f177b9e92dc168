#pragma once
#include "platform/ui/Janelas.h"

#include <QMap>
#include <QString>
#include <QWidget>

struct CampoLegenda;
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
    // The texts last confirmed with OK (before the first OK, the texts it starts with, which the report prints),
    // stored again in the rows of the concept code now in force.
    void GravaLegenda();
    // The box of a field of the title block.
    QWidget* Caixa(const CampoLegenda& campo) const;
    // A field's text as stored: line breaks as carriage return and line feed.
    QString Texto(const CampoLegenda& campo) const;
    // Shows a field's text as stored.
    void DefineTexto(const CampoLegenda& campo, const QString& texto);
    // The remarks as stored.
    QString Observacoes() const;

private:
    // The texts shown, by box name.
    QMap<QString, QString> textos() const;
    // The texts last confirmed, by box name: until the first OK, those the window starts with.
    QMap<QString, QString> confirmados;
};
