#include "controls/MaquinaCalculadora.h"

#include "controls/NumberBox.h"
#include "platform/Mensagens.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

QString textoReset()
{
    return QStringLiteral("0") + NumberBox::SeparadorDecimal();
}

QString textoDoOperando(const MaquinaCalculadora::Operando& o)
{
    if (const QString* t = std::get_if<QString>(&o))
        return *t;
    return MaquinaCalculadora::Texto(std::get<double>(o));
}

// Every count above 2 acts alike: capped there so that it cannot overflow.
void conta(int& contagem)
{
    if (contagem < 3)
        ++contagem;
}

} // namespace

std::optional<double> MaquinaCalculadora::Valor(const QString& texto)
{
    if (texto.isEmpty() || texto == u'-')
        return 0.0;
    const QLocale locale;
    bool ok = false;
    const double v = locale.toDouble(texto, &ok);
    if (ok)
        return std::isfinite(v) ? std::optional(v) : std::nullopt;
    // A well-formed number the conversion refused is out of range: too small reads 0, too large is none.
    QString c = texto;
    c.replace(locale.negativeSign(), QStringLiteral("-"))
        .replace(locale.decimalPoint(), QStringLiteral("."))
        .replace(locale.exponential(), QStringLiteral("e"), Qt::CaseInsensitive);
    static const QRegularExpression numero(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)(e[+-]?\\d+)?$"));
    if (!numero.match(c).hasMatch())
        return std::nullopt;
    const double r = c.toDouble();
    return std::isfinite(r) ? std::optional(r) : std::nullopt;
}

std::optional<double> MaquinaCalculadora::Valor(const Operando& operando)
{
    if (const double* v = std::get_if<double>(&operando))
        return *v;
    return Valor(std::get<QString>(operando));
}

QString MaquinaCalculadora::Texto(double valor)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(valor == 0 ? 0.0 : valor, 'g', 15);
}

void MaquinaCalculadora::Reinicia()
{
    parteDecimal = false;
    contagem = 0;
    estado = Entrada::NONE;
    pendente = QStringLiteral(" ");
    visor = textoReset();
}

void MaquinaCalculadora::Limpa()
{
    visor = textoReset();
    acumulador = 0.0;
    segundo = 0.0;
    Reinicia();
}

void MaquinaCalculadora::LimpaEntrada()
{
    visor = textoReset();
    parteDecimal = false;
    estado = Entrada::CE;
}

void MaquinaCalculadora::Digito(int d)
{
    if (d < 0 || d > 9)
        return;
    const QString sep = NumberBox::SeparadorDecimal();
    if (estado != Entrada::NUMS) {
        visor = sep;
        parteDecimal = false;
    }
    if (parteDecimal)
        visor += QString::number(d);
    else {
        const qsizetype p = visor.indexOf(sep);
        visor = (p < 0 ? visor : visor.left(p)) + QString::number(d) + sep;
    }
    if (estado == Entrada::NEG)
        visor.prepend(u'-');
    estado = Entrada::NUMS;
}

void MaquinaCalculadora::Decimal()
{
    if (estado == Entrada::NEG)
        visor = QStringLiteral("-") + textoReset();
    else if (estado != Entrada::NUMS)
        visor = textoReset();
    parteDecimal = true;
    estado = Entrada::NUMS;
}

void MaquinaCalculadora::Operacao(const QString& legenda)
{
    const QString anotado = visor;
    if (estado == Entrada::NUMS)
        conta(contagem);
    switch (contagem) {
    case 0:
        if (legenda == u'-' && estado != Entrada::NEG) {
            visor.prepend(u'-');
            estado = Entrada::NEG;
        }
        break;
    case 1:
        acumulador = visor;
        if (legenda == u'-' && estado != Entrada::NUMS && pendente != u'=') {
            visor = QStringLiteral("-");
            estado = Entrada::NEG;
        }
        break;
    case 2:
        segundo = anotado;
        calcula();
        contagem = 1;
        break;
    default:
        break;
    }
    // A minus taken as a sign leaves the pending operation in place.
    if (estado != Entrada::NEG) {
        estado = Entrada::OPS;
        pendente = legenda;
    }
}

void MaquinaCalculadora::calcula()
{
    const std::optional<double> a = Valor(acumulador);
    const std::optional<double> b = Valor(segundo);
    if (pendente == u'/' && b && *b == 0) {
        Mensagens::Atual().Mostra(
            Mensagens::Icone::Exclamacao, QStringLiteral("Calculadora"), QStringLiteral("Divisão por Zero"));
        visor = textoDoOperando(acumulador);
        return;
    }
    std::optional<double> r;
    if (pendente == u'=')
        r = b;
    else if (a && b) {
        if (pendente == u'+')
            r = *a + *b;
        else if (pendente == u'-')
            r = *a - *b;
        else if (pendente == u'X' || pendente == u'%')
            r = *a * *b;
        else if (pendente == u'/')
            r = *a / *b;
        else
            r = *a;
    }
    if (r && std::isfinite(*r))
        acumulador = *r;
    else
        acumulador = QString::fromLatin1(TextoErro);
    visor = textoDoOperando(acumulador);
}

void MaquinaCalculadora::Porcento()
{
    const std::optional<double> v = Valor(visor);
    visor = v ? Texto(*v / 100) : QString::fromLatin1(TextoErro);
    estado = Entrada::OPS;
    pendente = QStringLiteral("%");
    conta(contagem);
    parteDecimal = true;
}

bool MaquinaCalculadora::Tecla(int caractere)
{
    auto operacao = [this](int indice) { Operacao(QString::fromLatin1(Operacoes[indice])); };
    if (caractere >= '0' && caractere <= '9')
        Digito(caractere - '0');
    else if (caractere == NumberBox::TeclaBackspace)
        Limpa();
    else if (caractere == 'C' || caractere == 'c')
        LimpaEntrada();
    else if (caractere == '.')
        Decimal();
    else if (caractere == '+')
        operacao(1);
    else if (caractere == '*')
        operacao(2);
    else if (caractere == '-')
        operacao(3);
    else if (caractere == '/')
        operacao(0);
    else if (caractere == 13 || caractere == '=')
        operacao(4);
    else if (caractere == '%')
        Porcento();
    else
        return false;
    return true;
}
