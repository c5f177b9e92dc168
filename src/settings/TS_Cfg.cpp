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

// The limits a stored value must lie within: its own, else what its box takes, else the indexes of its list.
std::pair<double, double> faixa(const Configuracao& c)
{
    if (c.Lista())
        return {0, double(c.itens.size() - 1)};
    if (c.limites)
        return {c.limites->minimo, c.limites->maximo};
    return {0, maiorDaMascara(c)};
}

QString legenda(const char* chave)
{
    return QString::fromUtf8(Procura(QString::fromLatin1(chave))->legenda);
}

// A setting's value as a text of the notices: a list's is its item.
QString textoMostrado(const Configuracao& c, double valor)
{
    return c.Lista() ? c.itens.value(int(valor)) : NumberBox::TextoDoNumero(valor);
}

// The value a setting takes from its stored text, and why the text was refused in the notice's words (empty
// when it was taken): its factory value when the text holds a control character or its key's line is more than the
// key and blanks, when the text is blank, is no number, or lies outside the limits.
std::pair<double, QString> valorCarregado(const Configuracao& c, const ModuleCFGFile::ValorCfg& valor)
{
    // A letter beyond ASCII is read as the file's paths are, not as its UTF-8 bytes.
    const QString& lido = valor.lido;
    // The rule of stored texts runs on the text as read, before any trimming.
    if (const QString recusa = ModuleCFGFile::Recusa(valor, lido); !recusa.isEmpty())
        return {c.padrao, recusa};
    const QString texto = ModuleCFGFile::SemBrancos(lido);
    if (texto.isEmpty())
        return {c.padrao, QStringLiteral("está sem valor")};
    // The numeric reader takes any space around a number for a blank; in the file only blanks are.
    if (texto.trimmed() != texto || !NumberBox::TextoNumerico(texto))
        return {c.padrao, ModuleCFGFile::ValorRecusado(texto, QStringLiteral("não é um número"))};
    const double v = NumberBox::ValorNumerico(texto, c.Lista() ? "0" : c.formato);
    const auto [minimo, maximo] = faixa(c);
    // The mask's largest number is worked out, not written: it is met with a little room.
    if (v < minimo || v > maximo + 1e-9)
        return {c.padrao,
            ModuleCFGFile::ValorRecusado(texto,
                QStringLiteral("está fora dos limites [ %1 a %2 ]")
                    .arg(NumberBox::TextoDoNumero(minimo), NumberBox::TextoDoNumero(maximo)))};
    return {v, QString()};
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

QStringList chaves()
{
    QStringList c;
    for (const Configuracao& k : Catalogo())
        c << QString::fromLatin1(k.chave);
    return c;
}

bool existe(const QMap<QString, ModuleCFGFile::ValorCfg>& valores)
{
    for (const Configuracao& c : Catalogo()) {
        const ModuleCFGFile::ValorCfg v = valores.value(QString::fromLatin1(c.chave));
        // A control character is no blank: the value is there, to be refused.
        if (QLatin1String(c.chave) != QLatin1String("tsCFGASMINHHM")
            && (!ModuleCFGFile::SemBrancos(v.texto).isEmpty() || !ModuleCFGFile::Recusa(v, v.texto).isEmpty()))
            return true;
    }
    return false;
}

// The settings as read from the file: a key that is absent takes its factory value; a value refused, or a
// pair out of order, takes it too, and is named in the notice and in what the file should hold instead.
struct Leitura {
    QMap<QString, double> valores;
    QStringList avisos;
    QList<std::pair<QString, QString>> padroes;
};

// The notice's sentence on a setting of the file that takes its factory value, for the reason given.
QString deFabrica(const Configuracao& c, const ModuleCFGFile::ValorCfg& valor, const QString& recusa)
{
    return ModuleCFGFile::NaLinha(valor) + QString::fromUtf8(c.legenda).trimmed() + QStringLiteral(" (")
        + QString::fromLatin1(c.chave) + QStringLiteral(") ") + recusa + QStringLiteral("; vale o valor de fábrica, ")
        + textoMostrado(c, c.padrao) + QStringLiteral(".");
}

QString textoDoValor(const Configuracao& c, double valor)
{
    return c.Lista() ? QString::number(int(valor)) : NumberBox::TextoDoNumero(valor);
}

Leitura le(const QMap<QString, ModuleCFGFile::ValorCfg>& lidos)
{
    Leitura l;
    auto valor = [&l](const char* chave) -> double& { return l.valores[QString::fromLatin1(chave)]; };
    auto volta = [&l](const Configuracao& c) {
        l.padroes.append({QString::fromLatin1(c.chave), textoDoValor(c, c.padrao)});
    };
    const QString inicio = QStringLiteral("No arquivo de configuração, ");
    for (const Configuracao& c : Catalogo()) {
        const QString chave = QString::fromLatin1(c.chave);
        if (!lidos.contains(chave)) {
            valor(c.chave) = c.padrao;
            continue;
        }
        const auto [v, recusa] = valorCarregado(c, lidos.value(chave));
        valor(c.chave) = v;
        if (recusa.isEmpty())
            continue;
        l.avisos << deFabrica(c, lidos.value(chave), recusa);
        volta(c);
    }
    for (const auto& [menor, maior] : Pares)
        if (valor(menor) > valor(maior)) {
            const Configuracao& cMenor = *Procura(QString::fromLatin1(menor));
            const Configuracao& cMaior = *Procura(QString::fromLatin1(maior));
            l.avisos << inicio
                    + QStringLiteral("%1 [ %2 ] acima do %3 [ %4 ].")
                          .arg(legenda(menor), NumberBox::TextoDoNumero(valor(menor)), legenda(maior),
                              NumberBox::TextoDoNumero(valor(maior)))
                     << QStringLiteral("Os dois voltam aos valores de fábrica: %1 e %2.")
                            .arg(NumberBox::TextoDoNumero(cMenor.padrao), NumberBox::TextoDoNumero(cMaior.padrao));
            valor(menor) = cMenor.padrao;
            valor(maior) = cMaior.padrao;
            volta(cMenor);
            volta(cMaior);
        }
    return l;
}

// The window shows the values.
void mostra(FormularioCfg& f, const QMap<QString, double>& valores)
{
    for (const Configuracao& c : Catalogo()) {
        const double v = valores.value(QString::fromLatin1(c.chave));
        if (c.Lista())
            f.DefineIndice(c.chave, int(v));
        else
            f.DefineTexto(c.chave, NumberBox::TextoDoNumero(v));
    }
}

// The window shows the values as the file holds them; where it cannot be read, it keeps those it has.
void preenche(FormularioCfg& f)
{
    if (const ModuleCFGFile::ValoresCfg lidos = ModuleCFGFile::LeCfgs(chaves()); lidos.erro.Numero == 0)
        mostra(f, le(lidos.valores).valores);
}

// Every setting at its factory value, as the file stores them and as the window shows them.
ModuleCFGFile::Pares paresDeFabrica()
{
    ModuleCFGFile::Pares pares;
    for (const Configuracao& c : Catalogo())
        pares.append({QString::fromLatin1(c.chave), textoDoValor(c, c.padrao)});
    return pares;
}

QMap<QString, double> valoresDeFabrica()
{
    QMap<QString, double> valores;
    for (const Configuracao& c : Catalogo())
        valores.insert(QString::fromLatin1(c.chave), c.padrao);
    return valores;
}

// The key's value as read then and as read now are one: both absent, or the same lines.
bool mesmoValor(const QMap<QString, ModuleCFGFile::ValorCfg>& entao,
    const QMap<QString, ModuleCFGFile::ValorCfg>& agora, const QString& chave)
{
    const auto a = entao.constFind(chave), b = agora.constFind(chave);
    if (a == entao.constEnd() || b == agora.constEnd())
        return (a == entao.constEnd()) == (b == agora.constEnd());
    return a->texto == b->texto && a->chaveRecusada == b->chaveRecusada;
}

// A setting's value as the window holds it: a box's number in its display format, a list's index.
double valorDoFormulario(const FormularioCfg& f, const Configuracao& c)
{
    return c.Lista() ? f.Indice(c.chave) : NumberBox::ValorNumerico(f.Texto(c.chave), c.formato);
}

double valorDaCaixa(const FormularioCfg& f, const char* chave)
{
    return NumberBox::ValorNumerico(f.Texto(QString::fromLatin1(chave)), Procura(QString::fromLatin1(chave))->formato);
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
        {"tsCFGBASVIGDES", "Base das vigas para desenho", "cm", {}, "99", "0", 15, nullptr, false},
        {"tsCFGINCLMAX", "Inclinação Máxima para Rampas", "º", {}, "99", "0", 10, &LimInclMax, false},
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

QMap<QString, double> ConfiguracaoVigente;

double Vigente(const char* chave)
{
    return ConfiguracaoVigente.value(QString::fromLatin1(chave), Procura(QString::fromLatin1(chave))->padrao);
}

void DefineVigentes(const FormularioCfg& f)
{
    for (const Configuracao& c : Catalogo())
        ConfiguracaoVigente.insert(QString::fromLatin1(c.chave), valorDoFormulario(f, c));
}

void MostraVigentes(FormularioCfg& f)
{
    QMap<QString, double> valores;
    for (const Configuracao& c : Catalogo())
        valores.insert(QString::fromLatin1(c.chave), Vigente(c.chave));
    mostra(f, valores);
}

ResultadoArquivo GravaCfgPadrao(FormularioCfg& f)
{
    const ResultadoArquivo r = ModuleCFGFile::GravaCfgs(paresDeFabrica());
    // The window shows the factory values even when the file could not take them.
    mostra(f, valoresDeFabrica());
    return r;
}

ResultadoArquivo GravaCfgFormulario(FormularioCfg& f)
{
    QList<std::pair<QString, QString>> pares;
    for (const Configuracao& c : Catalogo())
        pares.append({QString::fromLatin1(c.chave), textoDoValor(c, valorDoFormulario(f, c))});
    const ResultadoArquivo r = ModuleCFGFile::GravaCfgs(pares);
    if (r.Numero == 0)
        preenche(f);
    return r;
}

Carga LeCfgFormulario(FormularioCfg& f)
{
    // One reading of the file serves every setting.
    const ModuleCFGFile::ValoresCfg lidos = ModuleCFGFile::LeCfgs(chaves());
    Carga c;
    // A file that could not be read is no file without settings: nothing is written over it.
    if (lidos.erro.Numero != 0) {
        mostra(f, valoresDeFabrica());
        c.aviso = ModuleCFGFile::NaoLido(lidos.erro) + QChar(13)
            + QStringLiteral("Valem os valores de fábrica até que o programa seja aberto de novo; o arquivo fica como "
                             "está.");
        return c;
    }
    const QMap<QString, ModuleCFGFile::ValorCfg>& valores = lidos.valores;
    const Leitura l = le(valores);
    QStringList aviso = l.avisos;
    if (!existe(valores)) {
        // Settings another copy of the program stored meanwhile stay: the factory file only where the rewrite still
        // finds none.
        c.erro = ModuleCFGFile::GravaCfgs(chaves(), [](const QMap<QString, ModuleCFGFile::ValorCfg>& agora) {
            return existe(agora) ? ModuleCFGFile::Pares() : paresDeFabrica();
        });
        // Shown as the file holds them now, whichever copy stored them.
        mostra(f, valoresDeFabrica());
        preenche(f);
        // Every setting takes its factory value: the reading named those the file holds blank; a list's value is
        // named here.
        for (const Configuracao& k : Catalogo()) {
            const QString chave = QString::fromLatin1(k.chave);
            const double v = l.valores.value(chave);
            if (valores.contains(chave) && v != k.padrao)
                aviso << deFabrica(k, valores.value(chave),
                    QStringLiteral("[ ") + textoMostrado(k, v)
                        + QStringLiteral(" ] não vale num arquivo sem nenhuma outra configuração"));
        }
    } else {
        mostra(f, l.valores);
        // A value another copy of the program stored meanwhile stays: only one the rewrite reads as the one refused
        // takes its factory value.
        QStringList recusadas;
        for (const auto& par : l.padroes)
            recusadas << par.first;
        if (!l.padroes.isEmpty())
            c.erro = ModuleCFGFile::GravaCfgs(recusadas, [&](const QMap<QString, ModuleCFGFile::ValorCfg>& agora) {
                ModuleCFGFile::Pares pares;
                for (const auto& par : l.padroes)
                    if (mesmoValor(valores, agora, par.first))
                        pares << par;
                return pares;
            });
    }
    // Said once: from now on the file holds the factory values in place of those named.
    if (!aviso.isEmpty() && c.erro.Numero == 0)
        aviso << QStringLiteral("O arquivo de configuração passa a guardar esses valores de fábrica.");
    // The lines no setting stands for, named where the file now has them.
    c.aviso = (aviso + ModuleCFGFile::OutrasLinhas()).join(QChar(13));
    return c;
}

bool ExisteCfg()
{
    return existe(ModuleCFGFile::LeCfgs(chaves()).valores);
}

} // namespace TS_Cfg
