#pragma once
#include <QString>

#include <optional>
#include <variant>

// The desk calculator's keys and display: four operations, percent, sign, C and CE.
// Texts follow the default locale; the display is what the calculator window shows.
class MaquinaCalculadora {
public:
    enum class Entrada { NONE, NUMS, OPS, NEG, CE };
    // The display text or a double, as the calculation left it.
    using Operando = std::variant<QString, double>;

    // Captions of the operation keys by index, as the calculation tests them.
    static constexpr const char* Operacoes[5] = {"/", "+", "X", "-", "="};
    // Shown for a result beyond the range of a double, and for any calculation made with it.
    static constexpr const char* TextoErro = "Erro";

    MaquinaCalculadora() { Reinicia(); }

    // The reset of a fresh load: the operands stay as they are.
    void Reinicia();
    void Limpa();
    void LimpaEntrada();
    void Decimal();
    void Digito(int d);
    void Operacao(const QString& legenda);
    void Porcento();
    // Keyboard map; false for a character that means nothing here.
    bool Tecla(int caractere);

    const QString& Visor() const { return visor; }
    Entrada EstadoEntrada() const { return estado; }
    const QString& OperacaoPendente() const { return pendente; }
    int ContagemOperandos() const { return contagem; }
    bool ParteDecimal() const { return parteDecimal; }
    const Operando& Acumulador() const { return acumulador; }

    // The value of a display text; none when it is not a number or is beyond the range of a double.
    // An empty text and a lone minus sign (no digit typed yet) read 0.
    static std::optional<double> Valor(const QString& texto);
    static std::optional<double> Valor(const Operando& operando);
    // The locale's shortest text of a double, up to 15 significant digits.
    static QString Texto(double valor);

private:
    void calcula();

    QString visor;
    Entrada estado = Entrada::NONE;
    QString pendente;
    Operando acumulador = QString();
    Operando segundo = QString();
    bool parteDecimal = false;
    int contagem = 0;
};
