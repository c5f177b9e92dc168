#include "controls/NumberBox.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace NumberBox {

QString SeparadorSistema;

namespace {

const QChar Virgula(u',');
const QChar Ponto(u'.');

bool ehDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Position (1-based) of the first ",", else the first ".", else the first locale separator; 0 when none.
int posicaoSeparador(const QString& texto, const QString& separadorLocal)
{
    int p = texto.indexOf(Virgula);
    if (p < 0)
        p = texto.indexOf(Ponto);
    if (p < 0 && !separadorLocal.isEmpty())
        p = texto.indexOf(separadorLocal);
    return p + 1;
}

QString substituiPrimeiro(const QString& texto, const QString& procurado, const QString& novo)
{
    if (procurado.isEmpty())
        return texto;
    int p = texto.indexOf(procurado);
    if (p < 0)
        return texto;
    return texto.left(p) + novo + texto.mid(p + procurado.size());
}

QString removePrimeiro(const QString& texto, const QString& procurado)
{
    return substituiPrimeiro(texto, procurado, QString());
}

// Decimal digits of the format: what follows its first "." ("0." gives none).
int decimaisDoFormato(QString formato)
{
    if (formato.isEmpty() || (formato.size() == 1 && !ehDigito(formato[0])))
        formato = QStringLiteral("0");
    int p = formato.indexOf(Ponto);
    return p < 0 ? 0 : int(formato.size() - p - 1);
}

// A decimal number as its digits: 0.d1d2d3... times ten to the power inteiros, the digits without
// leading zeros (none for zero).
struct Decimal {
    bool negativo = false;
    QString digitos;
    qsizetype inteiros = 0;
};

// An optional sign, digits and at most one separator ("," or "." or the locale's), nothing else.
bool leDecimal(QStringView t, Decimal& d)
{
    qsizetype i = 0;
    d.negativo = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        d.negativo = t[i++] == u'-';
    QString digitos;
    digitos.reserve(t.size());
    qsizetype inteiros = -1;
    for (; i < t.size(); ++i) {
        if (ehDigito(t[i]))
            digitos += t[i];
        else if (inteiros < 0 && (t[i] == Virgula || t[i] == Ponto || QString(t[i]) == SeparadorDecimal()))
            inteiros = digitos.size();
        else
            return false;
    }
    if (digitos.isEmpty())
        return false;
    if (inteiros < 0)
        inteiros = digitos.size();
    qsizetype zeros = 0;
    while (zeros < digitos.size() && digitos[zeros] == u'0')
        ++zeros;
    d.digitos = digitos.mid(zeros);
    d.inteiros = inteiros - zeros;
    return true;
}

// The number's text with the significant digits of its precision; false for inf and NaN.
bool decimalDoNumero(double valor, int significativos, Decimal& d)
{
    if (!std::isfinite(valor))
        return false;
    // "d.ddde+XX": the digits and the power of the first one.
    const QString t = QString::number(valor, 'e', significativos - 1);
    const qsizetype e = t.indexOf(u'e');
    d.negativo = t.startsWith(u'-');
    d.digitos = t.left(e).remove(u'-').remove(Ponto);
    d.inteiros = t.mid(e + 1).toInt() + 1;
    while (d.digitos.endsWith(u'0'))
        d.digitos.chop(1);
    if (d.digitos.isEmpty())
        d.inteiros = 0;
    return true;
}

// Rounded on its decimal digits, halves away from zero, so the text is read as written, not as
// its binary neighbour. Beyond the largest double it reads as the largest double: never inf.
double arredonda(Decimal d, int decimais)
{
    const qsizetype manter = d.inteiros + decimais;
    if (d.digitos.isEmpty() || manter < 0)
        return 0.0;
    if (d.digitos.size() > manter) {
        const bool sobe = d.digitos[manter] >= u'5';
        d.digitos.truncate(manter);
        if (sobe) {
            qsizetype k = manter - 1;
            for (; k >= 0 && d.digitos[k] == u'9'; --k)
                d.digitos[k] = u'0';
            if (k >= 0) {
                d.digitos[k] = QChar(d.digitos[k].unicode() + 1);
            } else {
                d.digitos.prepend(u'1');
                ++d.inteiros;
            }
        }
    }
    if (d.digitos.isEmpty())
        return 0.0;
    const double maximo = std::numeric_limits<double>::max();
    double resultado = maximo;
    if (d.inteiros <= std::numeric_limits<double>::max_exponent10 + 1) {
        const QByteArray texto = d.digitos.toLatin1() + 'e' + QByteArray::number(d.inteiros - d.digitos.size());
        resultado = std::min(std::strtod(texto.constData(), nullptr), maximo);
    }
    if (resultado == 0.0)
        return 0.0; // no negative zero
    return d.negativo ? -resultado : resultado;
}

bool leTexto(const QString& valor, int decimais, double& resultado)
{
    Decimal d;
    if (!leDecimal(QStringView(valor).trimmed(), d))
        return false;
    resultado = arredonda(d, decimais);
    return true;
}

double valorDoTexto(const QString& valor, int decimais)
{
    double resultado = 0.0;
    return leTexto(valor, decimais, resultado) ? resultado : 0.0;
}

double valorDoNumero(double valor, int significativos, int decimais)
{
    Decimal d;
    return decimalDoNumero(valor, significativos, d) ? arredonda(d, decimais) : 0.0;
}

// Plain decimals, never an exponent: 1e-05 is 0.00001 and 1e+15 is 1000000000000000.
QString textoDoNumero(double valor, int significativos)
{
    Decimal d;
    if (!decimalDoNumero(valor, significativos, d))
        return QString::number(valor);
    if (d.digitos.isEmpty())
        return QStringLiteral("0");
    const QString sep = SeparadorDecimal();
    QString t = d.negativo ? QStringLiteral("-") : QString();
    if (d.inteiros <= 0)
        t += QStringLiteral("0") + sep + QString(-d.inteiros, u'0') + d.digitos;
    else if (d.inteiros >= d.digitos.size())
        t += d.digitos + QString(d.inteiros - d.digitos.size(), u'0');
    else
        t += d.digitos.left(d.inteiros) + sep + d.digitos.mid(d.inteiros);
    return t;
}

// A box held in memory, whose text moves the caret to the end as a line edit does.
class CaixaRascunho : public CaixaNumerica {
public:
    QString t;
    int c = 0;
    QString Texto() const override { return t; }
    void DefineTexto(const QString& texto) override
    {
        t = texto;
        c = int(t.size());
    }
    int Cursor() const override { return c; }
    void DefineCursor(int posicao) override { c = qBound(0, posicao, int(t.size())); }
};

// The text without the selection. A separator in it stays where the selection began when the two parts
// joined would not fit the mask: the digits after it must not become integer digits.
QString semSelecao(const QString& mascara, const QString& T, int inicio, int tamanho)
{
    const QString sep = SeparadorDecimal();
    QString r = T.left(inicio) + T.mid(inicio + tamanho);
    const int pT = posicaoSeparador(T, sep);
    if (pT <= inicio || pT > inicio + tamanho)
        return r;
    const InfoMascara m = AnalisaMascara(mascara);
    const int pR = posicaoSeparador(r, sep);
    const int iR = pR > 0 ? pR - 1 : int(r.size());
    const int dR = pR > 0 ? int(r.size()) - pR : 0;
    if (m.PosicaoSeparador > 0 && (iR > m.DigitosInteiros || dR > m.DigitosDecimais))
        r = T.left(inicio) + T[pT - 1] + T.mid(inicio + tamanho);
    return r;
}

QString formatoDeDecimais(int decimais)
{
    return QStringLiteral("0.") + QString(qMax(0, decimais), u'0');
}

QString formatoDeNumero(double formato)
{
    return QString::number(formato, 'g', 15);
}

} // namespace

QString SeparadorDecimal()
{
    return QLocale().toString(0.5f).mid(1, 1);
}

QString DetectaSeparadorDecimal()
{
    const QLocale locale;
    for (int c = 0; c <= 255; ++c) {
        bool ok = false;
        double v = locale.toDouble(QStringLiteral("1") + QChar(c) + QStringLiteral("1"), &ok);
        if (ok && v == 1.1)
            return QString(QChar(c));
    }
    return QString();
}

InfoMascara AnalisaMascara(const QString& mascara)
{
    const int p = posicaoSeparador(mascara, SeparadorDecimal());
    if (p > 0)
        return {qint16(p), qint16(p - 1), qint16(mascara.size() - p)};
    return {0, qint16(mascara.size()), 0};
}

QString SeparadorDoValor(const QString& valor)
{
    QString t = valor;
    const int e = t.indexOf(QStringLiteral("E-"));
    if (e >= 0)
        t.truncate(e);
    for (int i = int(t.size()) - 1; i >= 0; --i) {
        if (ehDigito(t[i]))
            continue;
        if (i == 0 && t[i] == u'-')
            break;
        return QString(t[i]);
    }
    return valor.isEmpty() ? QString() : SeparadorDecimal();
}

QString SubstituiTexto(const QString& novo, const QString& procurado, const QString& texto, bool todas, bool exato)
{
    const Qt::CaseSensitivity caso = exato ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (procurado.isEmpty())
        return texto;
    int p = texto.indexOf(procurado, 0, caso);
    if (p < 0)
        return texto;
    QString resultado = texto.left(p) + novo + texto.mid(p + procurado.size());
    if (!todas)
        return resultado;
    if (novo.size() < procurado.size()) // shrinks at every step, so it ends
        return SubstituiTexto(novo, procurado, resultado, true, true);
    // Otherwise a single pass, never searching inside what was put in.
    for (p = resultado.indexOf(procurado, p + novo.size(), Qt::CaseSensitive); p >= 0;
         p = resultado.indexOf(procurado, p + novo.size(), Qt::CaseSensitive))
        resultado.replace(p, procurado.size(), novo);
    return resultado;
}

double ValorNumerico(const QString& valor, const QString& formato)
{
    return valorDoTexto(valor, decimaisDoFormato(formato));
}

double ValorNumerico(const QString& valor, int decimais)
{
    return ValorNumerico(valor, formatoDeDecimais(decimais));
}

double ValorNumerico(double valor, const QString& formato)
{
    return valorDoNumero(valor, 15, decimaisDoFormato(formato));
}

double ValorNumerico(float valor, const QString& formato)
{
    return valorDoNumero(double(valor), 7, decimaisDoFormato(formato));
}

double ValorNumerico(float valor, int decimais)
{
    return ValorNumerico(valor, formatoDeDecimais(decimais));
}

double ValorNumerico(double valor, int decimais)
{
    return ValorNumerico(valor, formatoDeDecimais(decimais));
}

double ValorNumerico(const QString& valor, double formato)
{
    return ValorNumerico(valor, formatoDeNumero(formato));
}

double ValorNumerico(double valor, double formato)
{
    return ValorNumerico(valor, formatoDeNumero(formato));
}

bool TextoNumerico(const QString& valor)
{
    double resultado = 0.0;
    return leTexto(valor, 0, resultado);
}

QString TextoDoNumero(double valor)
{
    return textoDoNumero(valor, 15);
}

QString TextoDoNumero(float valor)
{
    return textoDoNumero(double(valor), 7);
}

int FiltraTeclaNumerica(const QString& mascara, int tecla, CaixaNumerica& caixa, bool manterZero)
{
    const QString sep = SeparadorDecimal();
    const QString T = caixa.Texto();
    const int c = caixa.Cursor();

    // 1-2. The key.
    const QChar ch(tecla);
    const bool teclaSeparador = tecla != 0 && (ch == Virgula || ch == Ponto || QString(ch) == sep);
    const bool temSeparador = T.contains(Virgula) || T.contains(Ponto) || (!sep.isEmpty() && T.contains(sep));
    const bool nula = tecla == 0;
    const bool digito = ehDigito(ch) && tecla != 0;
    const bool backspace = tecla == TeclaBackspace;

    // 3-4. Mask and text.
    const InfoMascara m = AnalisaMascara(mascara);
    const int pM = m.PosicaoSeparador, iM = m.DigitosInteiros, dM = m.DigitosDecimais;
    const int pT = posicaoSeparador(T, sep);
    const int iT = pT > 0 ? pT - 1 : int(T.size());
    const int dT = pT > 0 ? int(T.size()) - pT : 0;

    // 5-6. Whether the key fits, or is refused outright.
    const bool cabe = backspace || (pM == 0 && iT < iM && dT == 0)
        || (pM > 0 && pT > 0 && ((iT < iM && c < pT) || (dT < dM && c >= pT)))
        || (pT == 0 && (iT < iM || (teclaSeparador && int(T.size()) - c <= dM)));
    const bool rejeitada = !(digito || backspace || teclaSeparador) || (teclaSeparador && temSeparador);

    // 7. Backspace that rewrites the text.
    const bool aposSeparador = c == pT;
    const bool saiInteiro = ((c == 1 || c == 2) && iT == 1 && pT > 0) || (iT == 1 && dT == 0);
    const bool saiDecimal = c == pT + 1 && dT == 1;
    const bool backspaceEspecial
        = backspace && ((aposSeparador && iT + dT > iM) || (!aposSeparador && saiInteiro) || saiDecimal);

    const bool separadorRecusado = teclaSeparador && pM == 0;
    if (nula || separadorRecusado || !cabe || rejeitada || backspaceEspecial) {
        if (teclaSeparador && temSeparador) {
            caixa.DefineCursor(pT);
        } else if ((digito || teclaSeparador) && !separadorRecusado && !rejeitada && !cabe) {
            // A full part: the typed digit pushes the others across the separator.
            QString N = T.left(c) + (teclaSeparador ? sep : QString(ch)) + T.mid(c);
            const int c2 = c + 1;
            const int p = pT > 0 ? pT : int(N.size());
            N = removePrimeiro(N, sep);
            caixa.DefineTexto(N.left(p - 1) + (pM > 0 ? sep : QString()) + N.mid(p - 1, dM));
            caixa.DefineCursor(c2 == p ? c2 + 1 : c2);
        } else if (backspaceEspecial) {
            if (saiDecimal) {
                caixa.DefineTexto(T.left(iT));
                caixa.DefineCursor(int(T.left(iT).size()));
            } else if (saiInteiro) {
                if (dT >= 1)
                    caixa.DefineTexto(QStringLiteral("0") + sep + T.right(dT));
                else if (manterZero)
                    caixa.DefineTexto(QStringLiteral("0"));
                else
                    caixa.DefineTexto(QString());
                caixa.DefineCursor(1);
            } else if (pT >= 2) {
                caixa.DefineTexto(T.left(pT - 2) + sep + T.right(dT));
                caixa.DefineCursor(c - 2);
            }
        }
        return 0;
    }

    // 9. Handed on.
    if (T.isEmpty() && teclaSeparador) {
        caixa.DefineTexto(QStringLiteral("0"));
        caixa.DefineCursor(1);
    } else if (T == QStringLiteral("0") && digito) {
        caixa.DefineTexto(QString());
    }
    return teclaSeparador && !sep.isEmpty() ? int(sep[0].unicode()) : tecla;
}

void NumeroKeyPress(const QString& mascara, int& tecla, CaixaNumerica& caixa)
{
    tecla = FiltraTeclaNumerica(mascara, tecla, caixa, false);
}

bool ColaTextoNumerico(const QString& mascara, const QString& texto, CaixaNumerica& caixa, int inicio, int tamanho)
{
    const QString colado = texto.trimmed();
    if (colado.isEmpty())
        return false;
    CaixaRascunho rascunho;
    const QString T = caixa.Texto();
    rascunho.t = semSelecao(mascara, T, inicio, tamanho);
    rascunho.c = qBound(0, inicio, int(rascunho.t.size()));
    for (const QChar ch : colado) {
        const int tecla = FiltraTeclaNumerica(mascara, ch.unicode(), rascunho, false);
        if (tecla == 0 || tecla == TeclaBackspace)
            return false;
        rascunho.t.insert(rascunho.c++, QChar(tecla));
    }
    caixa.DefineTexto(rascunho.t);
    caixa.DefineCursor(rascunho.c);
    return true;
}

bool DigitaSobreSelecao(const QString& mascara, int tecla, CaixaNumerica& caixa, int inicio, int tamanho)
{
    const QChar ch(tecla);
    const bool digito = ehDigito(ch);
    const bool separador = ch == Virgula || ch == Ponto || QString(ch) == SeparadorDecimal();
    if (tecla == TeclaBackspace) {
        ApagaSelecaoNumerica(mascara, caixa, inicio, tamanho, false);
        return true;
    }
    if (!digito && !(separador && AnalisaMascara(mascara).PosicaoSeparador > 0))
        return false;
    CaixaRascunho rascunho;
    rascunho.t = semSelecao(mascara, caixa.Texto(), inicio, tamanho);
    rascunho.c = qBound(0, inicio, int(rascunho.t.size()));
    const QString resto = rascunho.t;
    const int entregue = FiltraTeclaNumerica(mascara, tecla, rascunho, false);
    if (entregue != 0) {
        // A zero left after the selection is the engineer's digit, not an empty box's.
        if (resto == QStringLiteral("0") && rascunho.t.isEmpty() && rascunho.c == 0)
            rascunho.t = resto;
        rascunho.t.insert(rascunho.c++, QChar(entregue));
    }
    if (posicaoSeparador(rascunho.t, SeparadorDecimal()) == 1) {
        rascunho.t.prepend(u'0');
        ++rascunho.c;
    }
    caixa.DefineTexto(rascunho.t);
    caixa.DefineCursor(rascunho.c);
    return true;
}

void ApagaSelecaoNumerica(const QString& mascara, CaixaNumerica& caixa, int inicio, int tamanho, bool manterZero)
{
    const QString sep = SeparadorDecimal();
    QString N = semSelecao(mascara, caixa.Texto(), inicio, tamanho);
    int c = qBound(0, inicio, int(N.size()));
    const int p = posicaoSeparador(N, sep);
    if (p > 0 && p == N.size()) {
        // No decimals left: the separator goes with them.
        N.chop(1);
        c = qMin(c, int(N.size()));
    }
    if (p == 1 && !N.isEmpty()) {
        // Decimals without an integer digit get a zero before them.
        N.prepend(u'0');
        ++c;
    }
    if (N.isEmpty() && manterZero)
        N = QStringLiteral("0");
    caixa.DefineTexto(N);
    caixa.DefineCursor(c);
}

bool CabeNaMascara(const QString& mascara, const QString& texto)
{
    const InfoMascara m = AnalisaMascara(mascara);
    const int p = posicaoSeparador(texto, SeparadorDecimal());
    if (p > 0 && m.PosicaoSeparador == 0)
        return false;
    const int inteiros = p > 0 ? p - 1 : int(texto.size());
    for (int i = 0; i < texto.size(); ++i)
        if (i != p - 1 && !ehDigito(texto[i]))
            return false;
    return inteiros <= m.DigitosInteiros && int(texto.size()) - inteiros - (p > 0) <= m.DigitosDecimais;
}

int TeclaDeleteNumerica(const QString& mascara, int codigo, CaixaNumerica& caixa, bool manterZero)
{
    const QString sep = SeparadorDecimal();
    const InfoMascara m = AnalisaMascara(mascara);
    int c = caixa.Cursor();
    if (codigo != TeclaDelete)
        return codigo;

    const QString T = caixa.Texto();
    const QString A = T.left(c) + T.mid(c + 1);
    QString N = A;
    const InfoMascara a = AnalisaMascara(A);

    if (m.PosicaoSeparador > 0 && a.DigitosInteiros > m.DigitosInteiros) {
        // The separator went: the digit after it goes instead.
        N = removePrimeiro(N, sep);
        N = N.left(c) + sep + N.mid(c + 1);
    } else if (m.DigitosDecimais > 0 && a.DigitosInteiros == 0 && (manterZero || a.DigitosDecimais > 0)) {
        N = QStringLiteral("0") + A;
        ++c;
    }
    if (!sep.isEmpty() && N.endsWith(sep)) {
        const int pA = posicaoSeparador(A, sep);
        const QString inteiros = pA > 0 ? A.left(pA - 1) : A;
        if (inteiros.isEmpty() || ValorNumerico(inteiros, QStringLiteral("0")) == 0.0)
            N = manterZero ? QStringLiteral("0") : QString();
        else
            N = A.left(A.size() - 1);
    }
    if (N != A) {
        caixa.DefineTexto(N);
        caixa.DefineCursor(c + 1);
        return 0;
    }
    return TeclaDelete;
}

} // namespace NumberBox
