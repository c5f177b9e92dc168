#include "shell/ui/Ligacoes.h"

#include "controls/ui/JanelaPrincipal.h"
#include "shell/ui/CalculoEstrutura.h"
#include "shell/ui/ChecagensGeometria.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/TS_Buttons.h"
#include "shell/ui/VerificaArmadura.h"

#include <memory>

namespace {

// Every call reaches the main window as the registry gives it: loaded hidden if it is not.
class Principal final : public JanelaPrincipal {
    static MDIMAIN* m() { return Janela<MDIMAIN>(); }

public:
    bool Carregada() const override { return ::Carregada<MDIMAIN>(); }
    QWidget* Widget() override { return m(); }
    void AdicionaFilha(QWidget* janela, bool passo) override { m()->AdicionaFilha(janela, passo); }
    void MostraFilha(QWidget* janela) override { m()->MostraFilha(janela); }
    void TrazAFrente(QWidget* janela) override { m()->TrazAFrente(janela); }
    void OcultaFilha(QWidget* janela) override { m()->OcultaFilha(janela); }
    bool FilhaMostrada(const QWidget* janela) const override { return m()->FilhaMostrada(janela); }
    QWidget* FilhaAtiva() const override { return m()->FilhaAtiva(); }
    void ChildResize(QWidget* janela) override { m()->ChildResize(janela); }
    float LarguraDoPasso() const override { return m()->PRUM_LARGURAFORM; }

    BotaoImagem* BotaoDaBarra(Botao botao) override
    {
        MDIMAIN* p = m();
        switch (botao) {
        case Botao::Concepcao:
            return p->buttontoolconcept;
        case Botao::Geometria:
            return p->buttontoolgeo;
        case Botao::Cargas:
            return p->buttontoolcarg;
        case Botao::Resultados:
            return p->buttontoolres;
        }
        return nullptr;
    }
    void buttontoolcfgClick() override { m()->buttontoolcfgClick(); }
    void buttontoolcargClick() override { m()->buttontoolcargClick(); }

    void AtualizaSaidas() override { TS_Buttons::AtualizaSaidas(); }
    void DesligaSaidas() override { TS_Buttons::LigaSaidas(false); }
    void BloqueiaSalvar() override { TS_Buttons::BloqueiaSalvar(TS_Buttons::SemSalvar::Geometria); }
    void CalcConsumo(const QString& codigo) override { m()->CalcConsumo(codigo); }
};

class PassosDoPrograma final : public Passos {
public:
    ResultadoValidacao ValidaDadosObrigatorios() override { return TS_Buttons::ValidaDadosObrigatorios(); }
    ResultadoValidacao ValidaLances() override { return TS_Buttons::ValidaLances(); }
    ResultadoValidacao VerificaGeometriaCalculada() override { return TS_Buttons::VerificaGeometriaCalculada(); }
    bool ObrigParaCompl() override { return TS_Buttons::ObrigParaCompl(); }
    bool ComplParaGeo() override { return TS_Buttons::ComplParaGeo(); }
    bool VerificaGeometria() override { return TS_Buttons::VerificaGeometria(); }
    void MostraCargas() override { TS_Buttons::MostraCargas(); }
    ResultadoValidacao VerificaCarregamentos() override { return TS_Buttons::VerificaCarregamentos(); }
    bool CalculaEstrutura() override { return TS_Buttons::CalculaEstrutura(); }
    ResultadoValidacao VerificaArmaduraResultado() override { return TS_Buttons::VerificaArmaduraResultado(); }
    void RestauraBotoesResultado() override { TS_Buttons::RestauraBotoesResultado(); }
};

} // namespace

namespace Ligacoes {

void Instala()
{
    JanelaPrincipal::Instala(std::make_unique<Principal>());
    Passos::Instala(std::make_unique<PassosDoPrograma>());
}

} // namespace Ligacoes
