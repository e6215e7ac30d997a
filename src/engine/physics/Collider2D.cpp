#include "engine/physics/Collider2D.hpp"

#include "engine/physics/PhysicsInternal.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {
namespace {

// A body that the shape change or flag change concerns should notice it this step.
void wake(b2Body& body) {
    if (body.GetType() != b2_staticBody) body.SetAwake(true);
}

}  // namespace

Collider2D::~Collider2D() {
    detach();
}

void Collider2D::setTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (fixture_ == nullptr) return;
    fixture_->SetSensor(trigger);
    // Box2D drops or makes the solid contact; the tracker starts this pair afresh.
    fixture_->Refilter();
    world_->impl().overlaps.Forget(id_);
    ++world_->impl().colliderChanges;
    wake(*fixture_->GetBody());
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject().GetComponent<Rigidbody2D>();
}

bool Collider2D::inWorld() const {
    return wanted_ && fixture_ != nullptr && fixture_->GetBody()->IsEnabled();
}

void Collider2D::OnEnable() {
    wanted_ = true;
    if (fixture_ == nullptr) {
        attach();
    } else if (ownBody_ != nullptr) {
        placeAtObject(*ownBody_, ownLink_);
        world_->impl().setEnabled(*ownBody_, true);
    }
}

void Collider2D::OnDisable() {
    wanted_ = false;
    if (gameObject().activeInHierarchy()) {
        // Only this component was switched off: the shape goes.
        detach();
        return;
    }
    // The object went inactive (a pooled object going back, say): the shape stays on
    // its body, which leaves the world until the object is back. A rigidbody that took
    // its body out first has already taken this shape out with it.
    if (ownBody_ == nullptr && fixture_ != nullptr && !fixture_->GetBody()->IsEnabled()) return;
    leaveWorld();
    if (ownBody_ != nullptr) world_->impl().setEnabled(*ownBody_, false);
}

void Collider2D::OnDestroy() {
    wanted_ = false;
    detach();
}

void Collider2D::shapeChanged() {
    if (fixture_ == nullptr) return;
    reshape(*fixture_->GetShape(), scale_);
    ++shapeStamp_;
    b2Body& body = *fixture_->GetBody();
    // Setting the same pose makes Box2D refresh the shape's bounds.
    body.SetTransform(body.GetPosition(), body.GetAngle());
    if (Rigidbody2D* rb = linkOf(body)->rigidbody) rb->refreshMass();
    wake(body);
}

void Collider2D::attach() {
    if (fixture_ != nullptr || isDestroyed()) return;
    world_ = &scene().system<PhysicsWorld>();
    PhysicsWorld::Impl& impl = world_->impl();
    if (id_ == 0) id_ = impl.nextColliderId++;
    impl.noteBodiesChanged();
    layer_ = LayerMatrix::index(gameObject().layer());
    const Vec3 scale = transform().lossyScale();
    scale_ = {scale.x, scale.y};

    Rigidbody2D* rb = attachedRigidbody();
    b2Body* body = rb != nullptr ? rb->ensureBody() : nullptr;
    if (body == nullptr) {
        ownLink_ = BodyLink{};
        ownLink_.transform = &transform();
        b2BodyDef def;
        def.type = b2_staticBody;
        ownBody_ = impl.createBody(def, ownLink_);
        gameObject().ForEachComponent<Rigidbody2D>(
            [](Rigidbody2D& other) { other.strayColliders_ = true; });
        placeAtObject(*ownBody_, ownLink_);
        body = ownBody_;
        rb = nullptr;
    }
    b2FixtureDef def;
    def.isSensor = isTrigger_;
    def.density = 1.0f;
    def.friction = 0.4f;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);  // NOLINT
    fixture_ = makeFixture(*body, def, scale_);
    ++shapeStamp_;
    linkOf(*body)->colliderLayers |= std::uint32_t{1} << layer_;
    if (rb != nullptr) rb->refreshMass();
    wake(*body);
}

void Collider2D::detach() {
    if (fixture_ == nullptr) return;
    leaveWorld();
    if (ownBody_ != nullptr) {
        world_->impl().destroyBody(*ownBody_);
        ownBody_ = nullptr;
    } else {
        b2Body& body = *fixture_->GetBody();
        body.DestroyFixture(fixture_);
        ++world_->impl().colliderChanges;
        if (Rigidbody2D* rb = linkOf(body)->rigidbody) rb->refreshMass();
    }
    fixture_ = nullptr;
}

void Collider2D::dropFixture() {
    leaveWorld();
    fixture_ = nullptr;
}

void Collider2D::followObject(bool posed, Vec2 scale) {
    if (fixture_ == nullptr) return;
    if (const int layer = LayerMatrix::index(gameObject().layer()); layer != layer_) {
        layer_ = layer;
        linkOf(*fixture_->GetBody())->colliderLayers |= std::uint32_t{1} << layer_;
        fixture_->Refilter();
        ++world_->impl().colliderChanges;
    }
    if (!posed || scale == scale_) return;
    scale_ = scale;
    reshape(*fixture_->GetShape(), scale_);
    ++shapeStamp_;
}

void Collider2D::leaveWorld() {
    ++generation_;
    if (world_ != nullptr) world_->impl().overlaps.Forget(id_);
}

}  // namespace engine
