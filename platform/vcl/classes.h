#pragma once
// The root of the class tree: objects, persistent values and components with an owner that
// destroys them, a name and a tag.

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/property.h"

namespace platform::vcl {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    // Runs while the whole object is still alive, before delete; forms fire OnDestroy here.
    virtual void BeforeDestruction() {}
    // BeforeDestruction, then delete: the way to destroy an object whose handlers must run.
    void Free();
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TPersistent : public TObject {
public:
    // Copies the value of source; classes that support it override.
    virtual void Assign(const TPersistent* Source);
};

enum TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* GetOwner() const { return owner_; }
    int GetComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* GetComponent(int index) const;

    ReadOnlyProperty<&TComponent::GetOwner> Owner{this};
    ReadOnlyProperty<&TComponent::GetComponentCount> ComponentCount{this};
    IndexedProperty<&TComponent::GetComponent> Components{this};
    std::string Name;
    int Tag = 0;

    TComponent* FindComponent(const std::string& name) const;
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    // Deletes the owned components, the last created first.
    void DestroyComponents();
    // AComponent's Notification(this, opRemove) runs when this is destroyed.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

protected:
    // Told when a component is inserted into or removed from this one, and when a component
    // this one asked to watch is destroyed; only the pointer may be used.
    virtual void Notification(TComponent* AComponent, TOperation Operation);

private:
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> free_notifies_;
};

// The error the library and the program throw; Message is GBK.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }
    std::string Message;
};

}  // namespace platform::vcl
