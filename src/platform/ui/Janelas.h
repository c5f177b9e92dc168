#pragma once
#include <QPointer>
#include <QWidget>

#include <type_traits>
#include <typeindex>

// Load and unload behaviour of a window, run by the registry below.
class Carregavel {
public:
    virtual ~Carregavel() = default;
    // Right after the window is created, hidden.
    virtual void Form_Load() { }
    // When the engineer closes the window with its X, before it is unloaded.
    virtual void Form_QueryUnload() { }
    // When the window is unloaded, before it is destroyed.
    virtual void Form_Unload() { }
    // When the window becomes the active child of the main window.
    virtual void Form_Activate() { }
    // When another child of the main window becomes the active one in its place.
    virtual void Form_Deactivate() { }
};

// The loaded windows: reaching a window loads it, hidden; unloading runs its unload
// behaviour and destroys it. One window of each class at a time.
namespace Janelas {

QPointer<QWidget>& Registro(std::type_index classe);
// Unloads the window: its unload behaviour, then it goes. Not loaded, or already going: nothing.
void Descarrega(QWidget* janela);
// Every loaded window.
void DescarregaTodas();

} // namespace Janelas

template <class T> T* Janela()
{
    QPointer<QWidget>& registro = Janelas::Registro(typeid(T));
    if (!registro) {
        T* nova = new T();
        registro = nova;
        if constexpr (std::is_base_of_v<Carregavel, T>)
            nova->Form_Load();
    }
    return static_cast<T*>(registro.data());
}

template <class T> bool Carregada()
{
    return !Janelas::Registro(typeid(T)).isNull();
}

template <class T> void Descarrega()
{
    Janelas::Descarrega(Janelas::Registro(typeid(T)));
}
