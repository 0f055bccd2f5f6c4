// The custom attacks of the timeline boss: a step starts one, and the attack says when the timeline may go on.
#pragma once

#include "core/helpers/zelk.h"
#include "level/characters/heath.h"
#include "platform/engine.h"

class BossController;

/// An attack that lives for `TimeLife` seconds, then hides and lets the timeline go on.
class CustomBossAttackInterface : public Component {
 public:
  /// What a timeline step gives it.
  struct CustomBossAttackData {
    bool overrideData = false;
    float HP = 20;
    float TimeLife = 10;              // seconds
    float TimeMove_ParentObject = 2;  // seconds of the whole attack's move
    float TimeMove_ChildObject = 5;   // seconds of each part's move
  };

  float HP = 20;
  float TimeLife = 10;
  float TimeMove_ParentObject = 2;
  float TimeMove_ChildObject = 5;

  Ref<BossController> BossParent() const { return _BossParent; }
  void SetBossParent(Ref<BossController> boss) { _BossParent = boss; }

  virtual void Shot();
  virtual void EndAttack();
  /// Without `overrideData` the move times are 5 and 2, the other way round from the defaults: so it has always been.
  virtual void SetData(const CustomBossAttackData& data);

 protected:
  void OnUpdate() override;  // follows the frame: `_count`, the attack's life, counted as its fields say
  void ReportEnd() const;

  Ref<BossController> _BossParent;
  float _count = Zelk::StopValue;  // seconds of life left
};

/// Parts that sweep the field, each moved by tweens of its template.
class CustomAttackBoss4 : public CustomBossAttackInterface {
 public:
  Ref<BaseTweenPlayer> DOTParent;
  std::vector<Ref<BaseTweenPlayer>> DOTChilds;

  void Shot() override;
  void EndAttack() override;

 private:
  static void Replay(Ref<BaseTweenPlayer> player, float seconds);
};

/// A shield that soaks up shots until its hit points run out. The timeline goes on at once while it stays up.
class CustomAttackBoss5 : public CustomBossAttackInterface, public IHeath {
 public:
  Ref<SpriteRenderer> sheldRenderer;
  float currentHP = 0;

  void Shot() override;
  /// Keeps the hit points of a shield that is up.
  void SetData(const CustomBossAttackData& data) override;
  void TakeDamage(float dame, bool directDam) override;
  void TakeDamage(float dame) { TakeDamage(dame, false); }
  float currentPercentHP() const { return currentHP <= 0 || HP <= 0 ? 0 : currentHP / HP; }

 private:
  void OnUpdate() override {}  // the shield lasts until it breaks, not for a time
};
