/*
 * Works out placement on demand by walking up the parents; no matrix is stored, so a change to a
 * parent shows in the next query. A plain transform reads position_, while a rect one derives x
 * and y from its anchors, pivot and anchored position through AnchorReference, which needs the
 * parent's rect and size. LocalMatrix builds on that, WorldMatrix chains it upwards, and the point
 * and position methods use the result. Hierarchy calls are passed on to the owning GameObject.
 */
#include "engine/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"

namespace engine {

void Transform::CopyFrom(const Transform& other) {
  position_ = other.position_;
  rotation_ = other.rotation_;
  scale_ = other.scale_;
  isRect_ = other.isRect_;
  anchorMin_ = other.anchorMin_;
  anchorMax_ = other.anchorMax_;
  pivot_ = other.pivot_;
  anchoredPosition_ = other.anchoredPosition_;
  sizeDelta_ = other.sizeDelta_;
}

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

// Gives the point in the parent's space that anchoredPosition_ is measured from: the spot between
// the anchors picked by the pivot. For a parent 200 wide with its pivot at 0.5, anchors 0 and 1
// and an own pivot of 0.25 give x = -100 + 200 * 0.25 = -50. Without a rect parent it is the
// origin.
Vec2 Transform::AnchorReference() const {
  Transform* p = parent();
  if (!p || !p->isRect_) return {};
  Rect parentRect = p->rect();
  Vec2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
              anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {parentRect.x + parentRect.width * anchor.x, parentRect.y + parentRect.height * anchor.y};
}

Vec3 Transform::localPosition() const {
  if (!isRect_) return position_;
  Vec2 p = AnchorReference() + anchoredPosition_;
  return {p.x, p.y, position_.z};
}

void Transform::SetLocalPosition(Vec3 position) {
  if (isRect_) {
    // The inverse of localPosition, so reading back gives the value set, up to float rounding.
    anchoredPosition_ = position.xy() - AnchorReference();
    position_.z = position.z;
  } else {
    position_ = position;
  }
}

// Scales first, then rotates, then moves: with scale 2 and rotation 90 the point (1, 0) lands at
// about (0, 2) from the position.
Transform::Affine Transform::LocalMatrix() const {
  float radians = rotation_ * std::numbers::pi_v<float> / 180.f;
  float cs = std::cos(radians), sn = std::sin(radians);
  Vec3 p = localPosition();
  Affine m;
  m.a = cs * scale_.x;
  m.b = sn * scale_.x;
  m.c = -sn * scale_.y;
  m.d = cs * scale_.y;
  m.tx = p.x;
  m.ty = p.y;
  m.tz = p.z;
  m.sz = scale_.z;
  return m;
}

Transform::Affine Transform::WorldMatrix() const {
  Affine local = LocalMatrix();
  Transform* p = parent();
  if (!p) return local;
  Affine w = p->WorldMatrix();
  Affine m;
  // Parent times local, in that order, so the local placement applies first. Rotation is about z
  // only, so z needs just a scale and an offset.
  m.a = w.a * local.a + w.c * local.b;
  m.b = w.b * local.a + w.d * local.b;
  m.c = w.a * local.c + w.c * local.d;
  m.d = w.b * local.c + w.d * local.d;
  m.tx = w.a * local.tx + w.c * local.ty + w.tx;
  m.ty = w.b * local.tx + w.d * local.ty + w.ty;
  m.tz = w.sz * local.tz + w.tz;
  m.sz = w.sz * local.sz;
  return m;
}

Vec3 Transform::TransformPoint(Vec3 v) const {
  Affine m = WorldMatrix();
  return {m.a * v.x + m.c * v.y + m.tx, m.b * v.x + m.d * v.y + m.ty, m.sz * v.z + m.tz};
}

Vec3 Transform::InverseTransformPoint(Vec3 v) const {
  Affine m = WorldMatrix();
  float det = m.a * m.d - m.b * m.c;
  // A zero determinant, as when x or y is scaled to 0, has no inverse; the origin is returned
  // instead of dividing by zero.
  if (det == 0) return {};
  float x = v.x - m.tx, y = v.y - m.ty;
  return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det,
          m.sz == 0 ? 0 : (v.z - m.tz) / m.sz};
}

Vec3 Transform::position() const {
  Affine m = WorldMatrix();
  return {m.tx, m.ty, m.tz};
}

void Transform::SetPosition(Vec3 world) {
  Transform* p = parent();
  // The stored position is in the parent's space, so the world point is converted first.
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

float Transform::rotation() const {
  float r = rotation_;
  // The sum is not wrapped: 200 degrees under a parent at 200 reads 400.
  for (Transform* p = parent(); p; p = p->parent()) r += p->rotation_;
  return r;
}

void Transform::SetRotation(float degrees) {
  Transform* p = parent();
  // Under a parent turned by 30, asking for 90 stores 60.
  rotation_ = degrees - (p ? p->rotation() : 0.f);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = scale_;
  for (Transform* p = parent(); p; p = p->parent()) s = Vec3::Scale(s, p->scale_);
  return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_->SetParent(parent ? parent->owner_ : nullptr, worldPositionStays);
}

int Transform::GetSiblingIndex() const { return owner_->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { owner_->SetSiblingIndex(index); }
void Transform::SetAsLastSibling() { owner_->SetSiblingIndex(1 << 30); }
int Transform::childCount() const { return owner_->childCount(); }

Transform* Transform::GetChild(int index) const {
  GameObject* child = owner_->GetChild(index);
  return child ? &child->transform() : nullptr;
}

Transform* Transform::Find(const std::string& path) const {
  GameObject* found = owner_->FindChild(path);
  return found ? &found->transform() : nullptr;
}

void Transform::MakeRect() {
  // The setters call this each time; converting again would overwrite anchoredPosition_ from
  // position_.
  if (isRect_) return;
  // Keep where the object stands: its position becomes the anchored one.
  Vec3 p = position_;
  isRect_ = true;
  anchoredPosition_ = p.xy() - AnchorReference();
}

void Transform::SetStretch() {
  SetAnchors({0, 0}, {1, 1});
  // Cleared after SetAnchors, because its MakeRect call may write anchoredPosition_.
  sizeDelta_ = {};
  anchoredPosition_ = {};
}

Vec2 Transform::size() const {
  // Anchors at one point: the parent's size does not count, so the walk up is skipped.
  if (anchorMin_.x == anchorMax_.x && anchorMin_.y == anchorMax_.y) return sizeDelta_;
  Transform* p = parent();
  Vec2 parentSize = (p && p->isRect_) ? p->size() : Vec2{};
  // Anchors 0.25 and 0.75 in a parent 400 wide with a size delta of -20 give 200 - 20 = 180.
  return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
          parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

void Transform::SetSize(Vec2 size) {
  MakeRect();
  Vec2 current = this->size();
  // Adds the difference because part of the size may come from the parent: going from 180 to 200
  // turns a delta of -20 into 0.
  sizeDelta_ += size - current;
}

Rect Transform::rect() const {
  Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect Transform::worldRect() const {
  Rect r = rect();
  Vec3 a = TransformPoint({r.x, r.y, 0});
  Vec3 b = TransformPoint({r.x + r.width, r.y + r.height, 0});
  // A negative scale can swap the corners, hence the minimum and the absolute difference.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace engine
