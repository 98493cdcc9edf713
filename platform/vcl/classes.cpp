/*
 * Implements component ownership and mutual destruction notices. Inserting a component records it
 * in the owner's list and sets its back pointer, and removal undoes both, so the two sides have to
 * change together. Destruction starts with the watchers, goes on to the owned components and ends
 * by leaving the owner.
 */
#include "platform/vcl/classes.h"

#include <algorithm>

#include "platform/base/letter_case.h"

namespace platform::vcl {

void TObject::Free() {
    BeforeDestruction();
    delete this;
}

void TPersistent::Assign(const TPersistent* Source) {
    if (Source == nullptr) throw Exception("Cannot assign a nil to a TPersistent");
    throw Exception("Cannot assign this value");
}

TComponent::TComponent(TComponent* AOwner) {
    // The component is still being constructed when its owner's Notification runs, so only its
    // address is usable there.
    if (AOwner != nullptr) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    // Watchers first: they only compare the pointer.
    const std::vector<TComponent*> watchers = std::move(free_notifies_);
    // The list was moved out because RemoveFreeNotification edits free_notifies_ on both sides,
    // which would upset a loop over it.
    for (TComponent* w : watchers) {
        w->RemoveFreeNotification(this);
        w->Notification(this, opRemove);
    }
    DestroyComponents();
    if (owner_ != nullptr) owner_->RemoveComponent(this);
}

TComponent* TComponent::GetComponent(int index) const {
    if (index < 0 || index >= GetComponentCount()) throw Exception("List index out of bounds");
    return components_[static_cast<std::size_t>(index)];
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (TComponent* c : components_) {
        // Component names compare without regard to ASCII case.
        if (platform::base::compare_no_case(c->Name, name) == 0) return c;
    }
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
    // A component has at most one owner, so it leaves the old one before joining this one.
    if (component->owner_ != nullptr) component->owner_->RemoveComponent(component);
    components_.push_back(component);
    component->owner_ = this;
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    auto it = std::find(components_.begin(), components_.end(), component);
    if (it == components_.end()) return;
    Notification(component, opRemove);
    // Searched again because a Notification override may have changed the list and made the first
    // iterator stale.
    components_.erase(std::find(components_.begin(), components_.end(), component));
    component->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* c = components_.back();
        // Must come before delete, because inside a base destructor a derived override no longer
        // runs.
        c->BeforeDestruction();
        delete c;  // removes itself from components_
    }
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (AComponent == nullptr || AComponent == this) return;
    if (std::find(free_notifies_.begin(), free_notifies_.end(), AComponent) == free_notifies_.end())
        free_notifies_.push_back(AComponent);
    // Both sides watch each other so that neither keeps a dangling pointer.
    if (std::find(AComponent->free_notifies_.begin(), AComponent->free_notifies_.end(), this) ==
        AComponent->free_notifies_.end())
        AComponent->free_notifies_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    // Watching is mutual, so is forgetting: neither side may keep the other's pointer.
    std::erase(free_notifies_, AComponent);
    if (AComponent != nullptr) std::erase(AComponent->free_notifies_, this);
}

void TComponent::Notification(TComponent*, TOperation) {}

}  // namespace platform::vcl
