<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>フレーズを追加</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>カード</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>呼びかけ</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>すみません！</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>ボードの交換（Open Board Format）</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>読み上げる言葉</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>シンボルを選ぶ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>文を消す</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>ようす</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>大切</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>もの</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>人</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>質問</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>あいさつ</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>動き</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>最後の単語を削除</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>使い方ガイド</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ずっと無料</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>今すぐ支援</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>ボタンを編集</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>編集モード</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN を入力</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>編集モードを終了</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>プロフィールをエクスポートしました</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>プロフィールをエクスポート</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ギャラリーから</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>大きく表示</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>ボタンを隠す</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>隠したボタンも場所はそのまま。ほかのボタンは動きません。</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>プロフィールをインポートしました</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>インポートできませんでした</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>プロフィールをインポート</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>メッセージを入力…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>この端末にはこの言語の音声がありません。システム設定で追加できます。</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>言語を検索</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>メニューは英語で表示されます。カードは翻訳済みです。</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>新しいプロフィール</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ボードをエクスポート (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ボードをエクスポートしました</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ボードをインポート (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>ボードを新しいプロフィールとしてインポートしました</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. シンボルをタップすると、読み上げられて上に並びます。
2. 文のバーをタップすると、文全体を読み上げます。
3. 編集モード（鍵アイコン、PIN 7096）：ボタンの変更、写真の追加、プロフィールの管理。
4. すべてオフラインで使えます。クラウド同期は任意です。

Kalvo AAC はずっと無料です。</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>さあ、話そう！</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC へようこそ</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>フォルダを開く</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>計算してください：{a} × {b} = ？</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>大人の方へ</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>フレーズはまだありません。よく使う文を追加すると、1回タップするだけで読み上げます。</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>マイフレーズ</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>うっかり変更されないよう編集モードを守ります</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>プロフィール名</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>プロフィール</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>シンボルを外す</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>シンボルを検索</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>タッチの保持時間</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>音声ガイド</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>シークレット（自分の言葉から学習しない）</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>声の高さ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>スキャンの速さ</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>スイッチスキャン</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>行が順番にハイライトされます。スペースキー = 次へ、Enter キー = 選択。外部スイッチもこれらのキーとして働きます。</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>シンボルの下にラベルを表示</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>単語ごとにすぐ読み上げる</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>話す速さ</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>音声</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>共有コード</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>再表示</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>文を読み上げる</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>同期が完了しました</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>同期できませんでした</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>バックアップをダウンロード</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>このプロフィールをアップロード</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} でログイン中</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>ログイン</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>ログアウト</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>アカウントを作成</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>クラウド同期（任意）</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>何を追加しますか？</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN が違います</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>プロフィールを削除</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>プロフィール「{name}」をボードとフレーズごと削除しますか？バックアップは残ります。</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>新しいプロフィールとして</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>このファイルの「{name}」は、すでにここにあります。新しいプロフィールとしてインポートしますか？それとも、今あるプロフィールをこれで置き換えますか？今あるプロフィールは先にバックアップされます。</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>このプロフィールはすでにあります</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>最後のプロフィールは削除できません。</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>プロフィールを削除しました</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>プロフィール名を変更</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>「{name}」を{time}のバックアップで置き換えますか？現在の状態が先にバックアップされるので、元に戻せます。</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>バックアップを復元しました</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>復元できませんでした</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>ボタン：{count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>バックアップ</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>バックアップはまだありません。変更のたびに、少したってから自動で作成されます。</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>ボタン「{name}」を削除しますか？元に戻すで復元できます。</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>ページ「{name}」とその中のすべても削除する</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>変更を保存できませんでした。ボードは元のままです。</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>このページに空きマスがありません。何も貼り付けていません。</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>ページへ移動…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN を変更</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>現在の PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>新しい PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>新しい PIN(確認)</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>新しい PIN は 4〜8 桁の数字です。</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>2 つの新しい PIN が一致しません。</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN を変更しました。</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>PIN の間違いが多すぎます。{seconds} 秒後にもう一度お試しください。</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>編集モードはあと {seconds} 秒で終了します</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>編集モードを続ける</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>グリッドのサイズ</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>行</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>開くページ</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>新しいページ</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>ページの名前</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>聞く</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>フォルダは自分が置かれているページを開けません。</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>そのページはもうありません。</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>このボタンがページ「{name}」を開かなくなると、そこへ行く方法がなくなります。</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>話し手の性別</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>未設定</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>女性</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>男性</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>「{name}」を新しいプロフィールとしてインポートしますか？</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>ボードを印刷</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>すべてのページ</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>表示中のページ</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>用紙</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>画面と同じマス</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>各ページを1枚に</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}（{sheet}枚目）</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>ボードをPDFで保存しました</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>ボードを印刷できませんでした</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>利用レポート</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7日間</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30日間</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>よく使う言葉</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>1日あたりの言葉の数</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>ホームページから：{percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>一度も使われていないボードの言葉</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSVを書き出す</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>記録を消去</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>このプロフィールの利用記録を消去しますか？元に戻せません。</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>利用記録を消去しました</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>シークレットモードがオンです：言葉は記録されません。</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>この期間の言葉はありません。</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>最近のメッセージ</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>フレーズとして保存</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>マイフレーズに保存しました</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>フレーズを編集</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>上へ移動</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>スキャンの順序</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>行から項目へ</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>1項目ずつ</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>選択後に一時停止</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>最初のスイッチ操作でスキャンを開始</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>滞留による選択</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>高視認性のハイライト</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>この言語はコンピューターのキーボードと入力方式で入力します。</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>バックスペース</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>クラウドサーバー…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>プロジェクトのアドレス</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>公開キー</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>クラウドサーバーが設定されていません。</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>アドレスは https:// で始める必要があります（http:// はこのコンピューターのみ）。</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>サーバーが応答しません。</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Kalvo のクラウドサーバーではないか、キーが間違っています。</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>コードで開く…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>共有コードは 8 文字の英字と数字です。</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>このコードのバックアップはありません。</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>新しい共有コード</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>バックアップ「{name}」をクラウドから削除しますか？その共有コードは使えなくなります。</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>文字キーの並び順</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>辞書順</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>よく使う文字から</translation>
    </message>
</context>
</TS>
