// The engine's side of content: the documents, and how they become assets and templates.
#pragma once

#include "platform/content/asset.h"
#include "platform/content/json.h"
#include "platform/scene/node.h"

struct Document {
  std::string path;  // as spelled on disk, without the extension
  std::string file;  // from the content folder
  std::optional<std::string> definedText;

  std::optional<Json> expanded;
  bool isExpanding = false;
  std::unique_ptr<Asset> asset;
  std::unique_ptr<Node> root;
};

struct Library {
  /// Null when there is none.
  static Document* Find(std::string_view path);
  /// A message for a path that is not there.
  static std::string NoSuchDocument(std::string_view path);
  /// The document's JSON with every "extends" resolved.
  static const Json& Expanded(Document& document);
  static bool IsAsset(Document& document) { return Expanded(document).Has("class"); }
  static Asset* AssetOf(Document& document);
  static Node& RootOf(Document& document);
};

/// A new object of the class of that name, now counted as used. Null, and a mistake, when there can be none.
std::unique_ptr<Object> CreateByName(std::string_view name, class Reader& reader);
