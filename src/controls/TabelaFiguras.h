#pragma once
#include <QString>

// The stored picture of an image button for each state word.
namespace TabelaFiguras {

// True for the four words that show a button: "WAIT", "NEXT", "BACK", "STOP".
bool PalavraComFigura(const QString& palavra);
// The picture for the button's name (any case) and an upper-case word; empty for words without one.
QString Figura(const QString& nomeBotao, const QString& palavra);

} // namespace TabelaFiguras
