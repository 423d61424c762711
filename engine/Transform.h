#pragma once

#include <string>

#include "engine/Rect.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace engine {

class GameObject;

// Placement of a GameObject relative to its parent: position, rotation about
// z (degrees) and scale. A rect transform (UI) also has anchors, pivot, an
// anchored position and a size; its local position then follows from those
// and the parent's rectangle.
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  // Copies placement (not the owner) from another transform.
  void CopyFrom(const Transform& other);

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const;

  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 position);
  float localRotation() const { return rotation_; }
  void SetLocalRotation(float degrees) { rotation_ = degrees; }
  Vec3 localScale() const { return scale_; }
  void SetLocalScale(Vec3 scale) { scale_ = scale; }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotation() const;
  void SetRotation(float degrees);
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Re-parenting; with worldPositionStays the world placement is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  int childCount() const;
  Transform* GetChild(int index) const;
  Transform* Find(const std::string& path) const;

  // UI placement.
  bool isRect() const { return isRect_; }
  void MakeRect();
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v) { MakeRect(); anchorMin_ = v; }
  void SetAnchorMax(Vec2 v) { MakeRect(); anchorMax_ = v; }
  void SetAnchors(Vec2 min, Vec2 max) { SetAnchorMin(min); SetAnchorMax(max); }
  void SetPivot(Vec2 v) { MakeRect(); pivot_ = v; }
  void SetAnchoredPosition(Vec2 v) { MakeRect(); anchoredPosition_ = v; }
  void SetSizeDelta(Vec2 v) { MakeRect(); sizeDelta_ = v; }
  // Stretches to fill the parent rectangle.
  void SetStretch();
  // The size of the rectangle: the parent's size between the anchors plus the
  // size delta.
  Vec2 size() const;
  void SetSize(Vec2 size);
  // The rectangle in local space, relative to the pivot.
  Rect rect() const;
  // The rectangle in world space (axis-aligned; rotation is ignored).
  Rect worldRect() const;

 private:
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // 2x2 linear part (columns x, y)
    float tx = 0, ty = 0, tz = 0;
    float sz = 1;
  };
  Affine LocalMatrix() const;
  Affine WorldMatrix() const;
  Vec2 AnchorReference() const;

  GameObject* owner_;
  Vec3 position_;  // for a rect transform only z is used; x, y come from anchors
  float rotation_ = 0;
  Vec3 scale_ = Vec3::One();

  bool isRect_ = false;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
