#include "analysis/core/EtapasElemento.h"

#include "analysis/core/Bitolas.h"
#include "analysis/core/Flexao.h"
#include "controls/NumberBox.h"
#include "model/ModuleVAR.h"
#include "platform/Mensagens.h"

#include <cmath>

using NumberBox::TextoDoNumero;
using NumberBox::ValorNumerico;

double Hipotenusa(float a, float b)
{
    return std::sqrt(double(a) * a + double(b) * b);
}

double ProjecaoSeno(float h, float alfa)
{
    return h * std::sin(alfa * 3.1415 / 180);
}

EtapasElemento::EtapasElemento(FolhaResultados& folha, const QString& cargaTotal, const QString& separacao)
    : folha(folha)
    , cargaTotal(cargaTotal)
    , separacao(separacao)
{
}

QString EtapasElemento::campo(const char* prefixo, int k, int n) const
{
    return QLatin1String(prefixo) + QString::number(k) + QString::number(n);
}

template <typename Numero> void EtapasElemento::escreve(const QString& nome, Numero valor, const char* formato)
{
    folha.DefineTexto(nome, TextoDoNumero(ValorNumerico(valor, QLatin1String(formato))));
}

double EtapasElemento::le(const QString& nome) const
{
    return ValorNumerico(folha.Texto(nome), QStringLiteral("0.00"));
}

double EtapasElemento::Carga() const
{
    return ValorNumerico(cargaTotal, QStringLiteral("0.00"));
}

double EtapasElemento::Separacao() const
{
    return ValorNumerico(separacao, QStringLiteral("0.00"));
}

void EtapasElemento::EscreveValor(int k, int j, double valor)
{
    escreve(campo("tsRESREAMOMVAL", k, j), valor, "0.00");
}

void EtapasElemento::EscreveValor(int k, int j, float valor)
{
    escreve(campo("tsRESREAMOMVAL", k, j), valor, "0.00");
}

double EtapasElemento::Valor(int k, int j) const
{
    return le(campo("tsRESREAMOMVAL", k, j));
}

QString EtapasElemento::LinhaLaje()
{
    return QStringLiteral("A altura mínima da laje é insuficiente !!!");
}

QString EtapasElemento::LinhaLance(int n)
{
    return QStringLiteral("A altura mínima da laje do %1º Lance é insuficiente !!!").arg(n);
}

QString EtapasElemento::LinhaPatamar()
{
    return QStringLiteral("A altura mínima da laje do Patamar é insuficiente !!!");
}

QString EtapasElemento::TextoEspessura(double T, float alturaMin)
{
    return alturaMin > T ? TextoDoNumero(alturaMin) : TextoDoNumero(ValorNumerico(T, QStringLiteral("0")) + 1);
}

bool EtapasElemento::VerificaEspessura(int lance, double M, const QString& primeiraLinha)
{
    const TParametrosCalculo& pc = ParametrosCalculo;
    float& HM = ModeloEscada.HM[lance];
    const float salva = HM;
    const float t = float(
        Flexao::CalculaAlturaMinima(pc.Fyk, pc.GamaS, pc.Fck, pc.GamaC, M, pc.GamaF, HM, pc.Cobertura, pc.FatorSecaoMin)
        / 100);
    if (t > HM)
        HM = t;
    if (HM != t && !(pc.AlturaMin / 100 > HM))
        return true;
    const int r = Mensagens::Atual().Pergunta(Mensagens::Icone::Nenhum, QStringLiteral("Atenção"),
        primeiraLinha + QChar(13)
            + QStringLiteral("Deseja calcular os esforços novamente com a nova espessura calculada ?"));
    if (r == Mensagens::Sim) {
        // Undo the mean thickness of a stair, HM = h / cos(alfa) + e/2; the angle in double.
        const float E = ModeloEscada.E[lance], S = ModeloEscada.S[lance];
        const double T = ModeloEscada.TIP1 == QLatin1String("0")
            ? (HM - E / 2) * std::cos(std::atan(double(E / S))) * 100
            : double(HM) * 100;
        novaEspessura = TextoEspessura(T, pc.AlturaMin);
        resposta = Mensagens::Sim;
        return false;
    }
    HM = salva;
    resposta = Mensagens::Nao;
    return true;
}

void EtapasElemento::areaFlexao(int k, int p, float h, double M)
{
    const TParametrosCalculo& pc = ParametrosCalculo;
    escreve(campo("tsRESARMAS", k, p), Flexao::CalculaAs(M, h * 100, pc.Fck, pc.Fyk), "0.00");
}

void EtapasElemento::AreaFlexao(int k, int p, int lance, double M)
{
    areaFlexao(k, p, ModeloEscada.HM[lance], M);
}

void EtapasElemento::AreaFlexaoLaje(int k, int p, double M)
{
    areaFlexao(k, p, ModeloEscada.H, M);
}

void EtapasElemento::AreaDistribuicao(int k, int p, int principal)
{
    escreve(campo("tsRESARMAS", k, p), Flexao::CalculaAsDistribuicao(Area(k, principal)), "0.00");
}

void EtapasElemento::AreaCopiada(int k, int p, int origem)
{
    escreve(campo("tsRESARMAS", k, p), Area(k, origem), "0.00");
}

double EtapasElemento::Area(int k, int p) const
{
    return le(campo("tsRESARMAS", k, p));
}

void EtapasElemento::listasBarras(int k, float h, std::initializer_list<Posicao> posicoes)
{
    for (const Posicao& pos : posicoes) {
        if (pos.compartilhada)
            Bitolas::PreencheListasBarras(folha, k, pos.p, h, pos.W, {pos.compartilhada});
        else
            Bitolas::PreencheListasBarras(folha, k, pos.p, h, pos.W);
    }
}

void EtapasElemento::ListasBarras(int k, int lance, std::initializer_list<Posicao> posicoes)
{
    listasBarras(k, ModeloEscada.HM[lance], posicoes);
}

void EtapasElemento::ListasBarrasLaje(int k, std::initializer_list<Posicao> posicoes)
{
    listasBarras(k, ModeloEscada.H, posicoes);
}

void EtapasElemento::EscreveComprimento(int k, int p, double cm)
{
    escreve(campo("tsRESARMCOMP", k, p), cm, "0");
}
