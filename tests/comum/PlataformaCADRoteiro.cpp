#include "comum/PlataformaCADRoteiro.h"

#include <QFileInfo>

quint64 PlataformaCADRoteiro::AbreJanela(const QString& titulo)
{
    const quint64 handle = 1000 + janelas.size();
    janelas.insert(janelas.begin(), {handle, titulo});
    return handle;
}

QStringList PlataformaCADRoteiro::Palavras() const
{
    QStringList p;
    for (const Digitado& d : digitados)
        p << d.palavra;
    return p;
}

bool PlataformaCADRoteiro::AtivaPorTitulo(const QString& titulo)
{
    const JanelaCAD* achada = nullptr;
    for (const JanelaCAD& j : janelas)
        if (j.titulo == titulo) {
            achada = &j;
            break;
        }
    if (!achada)
        for (const JanelaCAD& j : janelas)
            if (j.titulo.startsWith(titulo)) {
                achada = &j;
                break;
            }
    if (achada)
        ativa = achada->handle;
    return achada != nullptr;
}

void PlataformaCADRoteiro::Maximiza(quint64 janela)
{
    for (JanelaCAD& j : janelas)
        if (j.handle == janela) {
            j.maximizada = true;
            ativa = janela;
        }
}

PlataformaCAD::Partida PlataformaCADRoteiro::Inicia(const QString& caminho)
{
    iniciados << caminho;
    return QFileInfo(caminho).isFile() ? partida : Partida::Inexistente;
}

bool PlataformaCADRoteiro::Digita(const QString& palavra)
{
    if (semFoco)
        return false;
    QString titulo;
    for (const JanelaCAD& j : janelas)
        if (j.handle == ativa)
            titulo = j.titulo;
    digitados.push_back({titulo, palavra});
    return true;
}

std::vector<AreaDeTrabalho::Janela> AreaDeTrabalhoRoteiro::JanelasDeTopo()
{
    std::vector<Janela> lista;
    for (const PlataformaCADRoteiro::JanelaCAD& j : PlataformaDoTeste().janelas)
        lista.push_back({j.handle, j.titulo});
    return lista;
}

PlataformaCADRoteiro& PlataformaDoTeste()
{
    return static_cast<PlataformaCADRoteiro&>(PlataformaCAD::Atual());
}
