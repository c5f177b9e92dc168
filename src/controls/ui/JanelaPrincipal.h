#pragma once
#include "controls/ui/ResultadoValidacao.h"
#include "platform/Servico.h"

#include <QString>

class BotaoImagem;
class QWidget;

// What the windows below the main window use of it: its frame of child windows, the toolbar's state
// words, the output switches and the save commands. The main window's side is installed at start-up; every call
// but Carregada reaches the main window, loading it hidden if it is not, as reaching any window does.
class JanelaPrincipal : public Servico<JanelaPrincipal> {
public:
    // The toolbar buttons whose state words the step windows set.
    enum class Botao { Concepcao, Geometria, Cargas, Resultados };

    virtual bool Carregada() const = 0;
    // The main window itself: the parent of dialogs, its size and state.
    virtual QWidget* Widget() = 0;

    virtual void AdicionaFilha(QWidget* janela, bool passo = true) = 0;
    virtual void MostraFilha(QWidget* janela) = 0;
    virtual void TrazAFrente(QWidget* janela) = 0;
    virtual void OcultaFilha(QWidget* janela) = 0;
    virtual bool FilhaMostrada(const QWidget* janela) const = 0;
    virtual QWidget* FilhaAtiva() const = 0;
    virtual void ChildResize(QWidget* janela) = 0;
    // The fixed width of a step window, in twips; 0 until start-up has measured it.
    virtual float LarguraDoPasso() const = 0;

    virtual BotaoImagem* BotaoDaBarra(Botao botao) = 0;
    virtual void buttontoolcfgClick() = 0;
    virtual void buttontoolcargClick() = 0;

    // The outputs and the save commands follow what the results on screen allow, as the record last judged them.
    virtual void AtualizaSaidas() = 0;
    // The results window went: its outputs go off, the save commands stay as they are.
    virtual void DesligaSaidas() = 0;
    // The save commands off: a project whose geometry went keeps nothing to save until it is given again.
    virtual void BloqueiaSalvar() = 0;
    // The quantity captions of the results window of the code.
    virtual void CalcConsumo(const QString& codigo) = 0;
};

// The checks and moves between steps that the program runs for the step windows: the geometry panels,
// the calculation run and the results cell check. Installed at start-up with the main window.
class Passos : public Servico<Passos> {
public:
    virtual ResultadoValidacao ValidaDadosObrigatorios() = 0;
    virtual ResultadoValidacao ValidaLances() = 0;
    virtual ResultadoValidacao VerificaGeometriaCalculada() = 0;
    virtual bool ObrigParaCompl() = 0;
    virtual bool ComplParaGeo() = 0;
    virtual bool VerificaGeometria() = 0;
    virtual void MostraCargas() = 0;

    virtual ResultadoValidacao VerificaCarregamentos() = 0;
    virtual bool CalculaEstrutura() = 0;

    virtual ResultadoValidacao VerificaArmaduraResultado() = 0;
    virtual void RestauraBotoesResultado() = 0;
};
