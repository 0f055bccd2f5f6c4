#pragma once

#include "level/characters/heath.h"
#include "platform/engine.h"

class BaseBullet;
class TrelShotCtrl;

/// One look of a character, shown until its hit points fall to `hpchange`.
struct ViewData {
  float hpchange = -1;
  Ref<Node> view;
};

/// One pooled bullet a shot, or all the patterns of the character's gun.
ENUM(ShotType, ManualShot, TRELShot);

/// What ships, enemies, rocks and gifts share: hit points and their bar, shooting, burns, stuns and a death.
/// A class that overrides a hook calls this one's too.
class BaseCharacter : public Component, public IHeath {
 public:
  Optional<AudioClip> Sound_OnDead, Sound_shoot;
  Optional<Template> DeadEffect;
  bool isSpawnEffectDead = true;
  bool canShoot = false;
  bool canTakeDamage = true;
  int score = 10;
  float HP = 10;        // at the start
  int ID_DataBase = 0;  // its record in its catalogue
  int ID = 1;           // its kind, as reported with its death

  bool useSimpleAnimation = false;
  std::vector<Ref<Sprite>> spriteAnimations;
  float animationTimeStep = 0.1f;  // seconds a frame
  std::vector<ViewData> viewData;
  Optional<SpriteRenderer> hpBar, hpBarValue;  // frame and fill
  Optional<Node> rotationObject;               // the part that turns

  ShotType myShotType = ShotType::TRELShot;
  Optional<TemplateOf<BaseBullet>> bulletPrefab;
  Optional<Node> shootPoint;  // read it through `ShootPoint`
  Optional<TrelShotCtrl> _trelShotCrl;

  // Set on the first frame only: a pooled character refills its own hit points when it is reused.
  float currentHP = 0, MaxHP = 0;
  Ref<SpriteRenderer> myRenderer;

  bool isDead = false;
  bool isCanMove = true;       // false during a stun
  bool isCheckFollow = false;  // it steers by itself, so the end of a stun leaves its tweens paused
  bool isSlowMotion = false;   // it carries slow motion's target mark
  Tween MySequence;            // its current move, which a stun pauses

  float StunLeft() const { return isCanMove ? 0 : stunLeft; }
  /// The muzzle; the character itself when it has none.
  Ref<Node> ShootPoint() const { return shootPoint ? Ref<Node>(shootPoint) : GetNode(); }
  /// Away from its centre, with the shot's sound.
  void Shoot();
  /// At the target, silently.
  virtual void Shoot(Ref<SceneObject> target);
  virtual void DoShoot();
  virtual void DoShoot(Ref<SceneObject> target);

  void TakeDamage(float dame, bool directDam) override;
  void TakeDamageLava(float damage, float perSeconds, float timeEffect) override;
  void TakeDamageMindBlow(float timeEffect) override;
  /// Shows the bar for a moment.
  virtual void SetValueHPBar(float hp);
  /// Fills a bar to a share, shows it, and fades it out after 0.8 s.
  static void ShowBar(Ref<SpriteRenderer> bar, Ref<SpriteRenderer> fill, float share);
  /// Runs at every hit that leaves no hit points, so an override guards itself against a second call.
  virtual void OnDeath();
  virtual void OnTriggerEnterAction(Ref<Collider> other) {}
  virtual void PlaySound(Ref<AudioClip> clip);

  /// Shows and hides slow motion's target mark.
  void TargetObject();
  void HideTarget();
  /// Only the look: `canTakeDamage` is what refuses damage.
  void ShieldObject(bool isActive);

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnTriggerEnter(Ref<Collider> other) override { OnTriggerEnterAction(other); }
  void Validate(Validator& validator) const override;

 protected:
  /// Back to the first of `viewData`.
  void ResetViewStages();
  /// `DeadEffect` and `Sound_OnDead`, where it has them.
  void ShowDeath();

 private:
  bool MayShoot() const { return canShoot && currentHP >= 0; }
  void FireBullet(Vec3 way, Ref<SceneObject> target);
  void PlaySimpleAnimation();
  void PassViewStage();
  Routine Burn(float damage, float perSeconds, float timeEffect);
  Routine IEEndMindBlow();
  void ShowMark(Ref<Node>& mark, Ref<Node> (*make)());
  void HideMarks();

  float aniCountTemp = 0;  // seconds to the next frame
  size_t aniIndex = 0;
  size_t viewStage = 0;
  float totalTimeLava = 0, totalTimeMindBlow = 0;
  float stunLeft = 0;
  // Made on first need, then kept as children.
  Ref<Node> lavaEffectObj, MindBlowEffectObj, targetObj, shieldObj;
};
