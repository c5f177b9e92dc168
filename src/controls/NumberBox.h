#pragma once
#include <QString>

// A text-entry control as the key filter sees it: a text and a caret, the caret being the
// number of characters before it. A caret set beyond the end goes to the end.
class CaixaNumerica {
public:
    virtual ~CaixaNumerica() = default;
    virtual QString Texto() const = 0;
    virtual void DefineTexto(const QString& texto) = 0;
    virtual int Cursor() const = 0;
    virtual void DefineCursor(int posicao) = 0;
};

struct InfoMascara {
    qint16 PosicaoSeparador; // 1-based, 0 without a separator
    qint16 DigitosInteiros;
    qint16 DigitosDecimais;
};

// Numeric entry: the decimal separator, reading numbers, and the key filter of numeric boxes.
namespace NumberBox {

// The separator the number conversion of this machine accepts; set once at start-up.
extern QString SeparadorSistema;

constexpr int TeclaBackspace = 8;
constexpr int TeclaDelete = 46;

QString SeparadorDecimal();
QString DetectaSeparadorDecimal();
InfoMascara AnalisaMascara(const QString& mascara);
QString SeparadorDoValor(const QString& valor);
QString SubstituiTexto(const QString& novo, const QString& procurado, const QString& texto, bool todas, bool exato);

// The value rounded, halves away from zero, to the decimals of a format ("0", "0.00", ...)
// or to a count of decimals. A text is a number when it holds an optional sign, digits and at most
// one separator ("," or "." alike); any other text (an exponent, a blank or a letter inside) reads 0.
// Time and memory grow with the text's length only; a number beyond the largest double reads as it.
double ValorNumerico(const QString& valor, const QString& formato);
double ValorNumerico(const QString& valor, int decimais);
double ValorNumerico(double valor, const QString& formato);
double ValorNumerico(double valor, int decimais);
// A single-precision number is read from its own text, 7 significant digits.
double ValorNumerico(float valor, const QString& formato);
double ValorNumerico(float valor, int decimais);
// A number as format stands for its own text: 0.01 is "0.01".
double ValorNumerico(const QString& valor, double formato);
double ValorNumerico(double valor, double formato);

// Whether ValorNumerico reads the text as a number (an empty text reads 0 but is no number).
bool TextoNumerico(const QString& valor);
// The plain text of a number: up to 15 significant digits, the locale's separator, no trailing zeros,
// never an exponent.
QString TextoDoNumero(double valor);
// The same for a single-precision number: up to 7 significant digits.
QString TextoDoNumero(float valor);

int FiltraTeclaNumerica(const QString& mascara, int tecla, CaixaNumerica& caixa, bool manterZero);
void NumeroKeyPress(const QString& mascara, int& tecla, CaixaNumerica& caixa);
// A pasted or dropped text, its blanks around it ignored, typed key by key in place of the
// tamanho characters from inicio: the box takes the result only when the filter hands on every
// character, else it stays as it was. True when taken.
bool ColaTextoNumerico(const QString& mascara, const QString& texto, CaixaNumerica& caixa, int inicio, int tamanho);
int TeclaDeleteNumerica(const QString& mascara, int codigo, CaixaNumerica& caixa, bool manterZero);
// A key typed while the characters from inicio to inicio + tamanho are selected: a digit or a separator
// takes the selection's place and then goes through the key filter, the box taking the result in one
// write; Backspace deletes the selection. False (the box unchanged) for any other key. A separator inside
// the selection stays when the digits on its two sides would not fit the mask together; a separator left
// first gets a zero before it.
bool DigitaSobreSelecao(const QString& mascara, int tecla, CaixaNumerica& caixa, int inicio, int tamanho);
// Backspace or Delete over a selection: the selection goes; a separator left last goes with it, one left
// first gets a zero before it.
void ApagaSelecaoNumerica(const QString& mascara, CaixaNumerica& caixa, int inicio, int tamanho, bool manterZero);
// Whether the text has the mask's form: digits and at most one separator (only when the mask has one),
// no more integer and decimal digits than the mask's. The empty text has it.
bool CabeNaMascara(const QString& mascara, const QString& texto);

} // namespace NumberBox
