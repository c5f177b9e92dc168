#include "settings/TS_Cfg.h"

#include "controls/NumberBox.h"
#include "controls/Util.h"
#include "settings/ModuleCFGFile.h"

#include <cmath>
#include <utility>

namespace TS_Cfg {
namespace {

// clang-format off
const Limites LimEspMult   {28, 1, 99.9, "Multiplicidade de As abaixo do", "Multiplicidade de As acima do"};
const Limites LimEspMax    {29, 1, 99.9, "Espaçamento Máximo de As abaixo do", "Espaçamento Máximo de As acima do"};
const Limites LimEspMin    {30, 1, 99.9, "Espaçamento Mínimo de As abaixo do", "Espaçamento Mínimo de As acima do"};
const Limites LimAltMin    {31, 5, 99, "Altura Mínima da Laje abaixo do", "Altura Mínima da Laje acima do"};
const Limites LimSecAsMin  {32, 0.01, 1, "Percentual abaixo do", "Percentual acima do"};
const Limites LimFatSecMin {33, 6, 15, "Fator para obtenção da seção mínima abaixo do", "Fator para obtenção da seção mínima acima do"};
const Limites LimInclMax   {34, 1, 89, "Inclinação Máxima para Rampas abaixo do", "Inclinação Máxima para Rampas acima do"};
const Limites LimEspelIni  {35, 5, 99, "Tamanho Inicial do Espelho da Escada abaixo do", "Tamanho Inicial do Espelho da Escada acima do"};
const Limites LimEspelFin  {36, 10, 99, "Tamanho Final do Espelho da Escada abaixo do", "Tamanho Final do Espelho da Escada acima do"};
const Limites LimAcoMin    {37, 1, 9.99, "Coeficiente de Minoração da Resistência do Aço abaixo do", "Coeficente de Minoração da Resistência do Aço acima do"};
const Limites LimFck       {38, 50, 999, "fck abaixo do", "fck acima do"};
const Limites LimPesEsp    {39, 1, 9.99, "Peso Específico do Concreto abaixo do", "Peso Específico do Concreto acima do"};
const Limites LimMajCargas {40, 1, 9.99, "Coeficiente de Majoração das Cargas abaixo do", "Coeficiente de Majoração das Cargas acima do"};
const Limites LimConcMin   {41, 1, 9.99, "Coeficiente de Minoração da Resistência do Concreto abaixo do", "Coeficiente de Minoração da Resistência do Concreto acima do"};
const Limites LimCobMin    {42, 1, 9.9, "Cobertura Mínima abaixo do", "Cobertura Mínima acima do"};
// clang-format on

// The largest number a box's mask lets the engineer type: "99,9" gives 99.9.
double maiorDaMascara(const Configuracao& c)
{
    const QString m = QString::fromLatin1(c.mascara);
    const qsizetype virgula = m.indexOf(u',');
    const qsizetype inteiros = virgula < 0 ? m.size() : virgula;
    const qsizetype decimais = virgula < 0 ? 0 : m.size() - virgula - 1;
    return std::pow(10.0, double(inteiros)) - std::pow(10.0, -double(decimais));
}

// The value a setting takes from its stored text; its factory value when the text is missing,
// no number, outside the limits (or, without limits, beyond what its box takes) or no index of the list.
double valorCarregado(const Configuracao& c, const QString& texto)
{
    if (!NumberBox::TextoNumerico(texto))
        return c.padrao;
    const double v = NumberBox::ValorNumerico(texto, c.Lista() ? "0" : c.formato);
    if (c.Lista())
        return v >= 0 && v < c.itens.size() ? v : c.padrao;
    if (c.limites && (v < c.limites->minimo || v > c.limites->maximo))
        return c.padrao;
    if (v < 0 || v > maiorDaMascara(c) + 1e-9)
        return c.padrao;
    return v;
}

// Settings that bound each other: the minimum spacing up to the maximum, the initial riser up to the
// final one.
struct Par {
    const char* menor;
    const char* maior;
};
const Par Pares[] = {
    {"tsCFGESPMINAS", "tsCFGESPMAXAS"},
    {"tsCFGESPELINI", "tsCFGESPELFIN"},
};

QString legenda(const char* chave)
{
    return QString::fromUtf8(Procura(QString::fromLatin1(chave))->legenda);
}

QStringList chaves()
{
    QStringList c;
    for (const Configuracao& k : Catalogo())
        c << QString::fromLatin1(k.chave);
    return c;
}

bool existe(const QMap<QString, QString>& valores)
{
    qsizetype total = 0;
    for (const Configuracao& c : Catalogo())
        if (QLatin1String(c.chave) != QLatin1String("tsCFGASMINHHM"))
            total += valores.value(QString::fromLatin1(c.chave)).trimmed().size();
    return total != 0;
}

// Fills the window from the values read; a pair out of order takes its factory values, and the returned
// notice says so.
QString preenche(FormularioCfg& f, const QMap<QString, QString>& lidos)
{
    QMap<QString, double> valores;
    auto valor = [&valores](const char* chave) -> double& { return valores[QString::fromLatin1(chave)]; };
    for (const Configuracao& c : Catalogo())
        valor(c.chave) = valorCarregado(c, lidos.value(QString::fromLatin1(c.chave)).trimmed());
    QStringList avisos;
    for (const auto& [menor, maior] : Pares)
        if (valor(menor) > valor(maior)) {
            const double padraoMenor = Procura(QString::fromLatin1(menor))->padrao;
            const double padraoMaior = Procura(QString::fromLatin1(maior))->padrao;
            avisos << QStringLiteral("No arquivo de configuração, %1 [ %2 ] acima do %3 [ %4 ].")
                          .arg(legenda(menor), NumberBox::TextoDoNumero(valor(menor)), legenda(maior),
                              NumberBox::TextoDoNumero(valor(maior)))
                   << QStringLiteral("Os dois voltam aos valores de fábrica: %1 e %2.")
                          .arg(NumberBox::TextoDoNumero(padraoMenor), NumberBox::TextoDoNumero(padraoMaior));
            valor(menor) = padraoMenor;
            valor(maior) = padraoMaior;
        }
    for (const Configuracao& c : Catalogo()) {
        const double v = valor(c.chave);
        if (c.Lista())
            f.DefineIndice(c.chave, int(v));
        else
            f.DefineTexto(c.chave, NumberBox::TextoDoNumero(v));
    }
    return avisos.join(QChar(13));
}

void preenche(FormularioCfg& f)
{
    preenche(f, ModuleCFGFile::LeCfgs(chaves()));
}

double valorDaCaixa(const FormularioCfg& f, const char* chave)
{
    return NumberBox::ValorNumerico(f.Texto(QString::fromLatin1(chave)), Procura(QString::fromLatin1(chave))->formato);
}

QString textoDoValor(const Configuracao& c, double valor)
{
    return c.Lista() ? QString::number(int(valor)) : NumberBox::TextoDoNumero(valor);
}

} // namespace

const std::vector<Configuracao>& Catalogo()
{
    static const std::vector<Configuracao> c = {
        {"tsCFGESPMULT", "Espaçamento de  As Múltiplo de ", "cm", {}, "99,9", "0.0", 2.5, &LimEspMult},
        {"tsCFGESPMAXAS", "Espaçamento Máximo de As", "cm", {}, "99,9", "0.0", 30, &LimEspMax},
        {"tsCFGESPMINAS", "Espaçamento Mínimo de As", "cm", {}, "99,9", "0.0", 7.5, &LimEspMin},
        {"tsCFGALTMIN", "Altura mínima da laje da escada/rampa", "cm", {}, "99", "0", 8, &LimAltMin},
        {"tsCFGSECASMIN", "% da seção para cálculo do Asmin", "%", {}, "9,99", "0.00", 0.15, &LimSecAsMin},
        {"tsCFGFATSECMIN", "Fator para obtenção da seção mínima", "%", {}, "99,99", "0.00", 6, &LimFatSecMin},
        {"tsCFGASMINHHM", "Asmin com h ou hm", "", {"h", "hm"}, "", "", 1, nullptr},
        {"tsCFGBASVIGDES", "Base das vigas para desenho", "cm", {}, "99", "0", 15, nullptr},
        {"tsCFGINCLMAX", "Inclinação Máxima para Rampas", "º", {}, "99", "0", 10, &LimInclMax},
        {"tsCFGESPELINI", "Tamanho Inicial do Espelho da Escada", "cm", {}, "99", "0", 10, &LimEspelIni},
        {"tsCFGESPELFIN", "Tamanho Final do Espelho da Escada", "cm", {}, "99", "0", 30, &LimEspelFin},
        {"tsCFGTIPOACO", "Tipo do Aço utilizado", "", {"CA-50", "CA-60"}, "", "", 0, nullptr},
        {"tsCFGACOMIN", "Coef. de Min. da Resistência do Aço", "", {}, "9,99", "0.00", 1.15, &LimAcoMin},
        {"tsCFGBITOUNID", "Unidade Adotada", "", {"mm", "Polegada"}, "", "", 0, nullptr},
        {"tsCFGCONCFCK", "fck", "kgf/cm²", {}, "999", "0", 150, &LimFck},
        {"tsCFGCONCPESESP", "Peso Específico do Concreto", "tf/m³", {}, "9,99", "0.00", 2.5, &LimPesEsp},
        {"tsCFGMAJCARGAS", "Coef. de Majoração das Cargas", "", {}, "9,99", "0.00", 1.4, &LimMajCargas},
        {"tsCFGCONCMIN", "Coef. de Min. da Resist. do Concreto", "", {}, "9,99", "0.00", 1.4, &LimConcMin},
        {"tsCFGCOBMIN", "Cobertura Mínima", "cm", {}, "9,9", "0.0", 1.5, &LimCobMin},
    };
    return c;
}

const Configuracao* Procura(const QString& chave)
{
    for (const Configuracao& c : Catalogo())
        if (chave == QLatin1String(c.chave))
            return &c;
    return nullptr;
}

QString LinhaDoLimite(bool minimo, double limite)
{
    return (minimo ? QStringLiteral("Limite Mínimo Permitido [ ") : QStringLiteral("Limite Máximo Permitido [ "))
        + QString::number(limite, 'g', 15).replace(u'.', Util::SimboloDecimal()) + QStringLiteral(" ]");
}

namespace {

// The box against its own limits, or, with `par`, against the other box of its pair.
Falha verifica(const FormularioCfg& f, const Configuracao& c, bool par)
{
    const Limites& l = *c.limites;
    const double v = valorDaCaixa(f, c.chave);
    bool abaixo = false;
    QString limite; // the message's second line; empty when the value passes
    if (!par) {
        abaixo = v < l.minimo;
        if (abaixo || v > l.maximo)
            limite = LinhaDoLimite(abaixo, abaixo ? l.minimo : l.maximo);
    } else {
        for (const auto& [menor, maior] : Pares) {
            const bool eMaior = QLatin1String(c.chave) == QLatin1String(maior);
            if (!eMaior && QLatin1String(c.chave) != QLatin1String(menor))
                continue;
            // The larger box falls below the smaller one; the smaller rises above the larger.
            const char* outra = eMaior ? menor : maior;
            const double w = valorDaCaixa(f, outra);
            abaixo = eMaior;
            if (eMaior ? v < w : v > w)
                limite = legenda(outra) + QStringLiteral(" [ ") + NumberBox::TextoDoNumero(w) + QStringLiteral(" ]");
        }
    }
    if (limite.isEmpty())
        return {};
    return {
        l.codigo, QString::fromUtf8(abaixo ? l.abaixo : l.acima) + QChar(13) + limite, QString::fromLatin1(c.chave)};
}

} // namespace

Falha VerificaCaixa(const FormularioCfg& f, const QString& chave)
{
    const Configuracao* c = Procura(chave);
    if (!c || !c->limites)
        return {};
    const Falha limites = verifica(f, *c, false);
    return limites.codigo != 0 ? limites : verifica(f, *c, true);
}

Falha VerificaFormulario(const FormularioCfg& f)
{
    // Every box's own limits before the pairs: a pair is judged on values that are each sound.
    for (const bool par : {false, true})
        for (const Configuracao& c : Catalogo()) {
            if (!c.limites)
                continue;
            if (const Falha falha = verifica(f, c, par); falha.codigo != 0)
                return falha;
        }
    return {};
}

ResultadoArquivo GravaCfgPadrao(FormularioCfg& f)
{
    QList<std::pair<QString, QString>> pares;
    for (const Configuracao& c : Catalogo())
        pares.append({QString::fromLatin1(c.chave), textoDoValor(c, c.padrao)});
    const ResultadoArquivo r = ModuleCFGFile::GravaCfgs(pares);
    // The window shows the factory values even when the file could not take them.
    QMap<QString, QString> padroes;
    for (const auto& [chave, texto] : pares)
        padroes.insert(chave, texto);
    preenche(f, padroes);
    return r;
}

ResultadoArquivo GravaCfgFormulario(FormularioCfg& f)
{
    QList<std::pair<QString, QString>> pares;
    for (const Configuracao& c : Catalogo()) {
        const double v = c.Lista() ? f.Indice(c.chave) : NumberBox::ValorNumerico(f.Texto(c.chave), c.formato);
        pares.append({QString::fromLatin1(c.chave), textoDoValor(c, v)});
    }
    const ResultadoArquivo r = ModuleCFGFile::GravaCfgs(pares);
    if (r.Numero == 0)
        preenche(f);
    return r;
}

Carga LeCfgFormulario(FormularioCfg& f)
{
    // One reading of the file serves every setting.
    const QMap<QString, QString> valores = ModuleCFGFile::LeCfgs(chaves());
    if (!existe(valores))
        return {GravaCfgPadrao(f), QString()};
    return {{}, preenche(f, valores)};
}

bool ExisteCfg()
{
    return existe(ModuleCFGFile::LeCfgs(chaves()));
}

} // namespace TS_Cfg
