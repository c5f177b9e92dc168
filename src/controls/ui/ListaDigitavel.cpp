#include "controls/ui/ListaDigitavel.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>

void TornaDigitavel(QComboBox* lista)
{
    // A line edit that comes with a completer keeps the list from making one over its entries (and, with it, the
    // popup made at once): the one lent here is then taken back.
    static QCompleter* const emprestado = new QCompleter(qApp);
    auto* texto = new QLineEdit(lista);
    texto->setCompleter(emprestado);
    lista->setLineEdit(texto);
    lista->setCompleter(nullptr);
}
