<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>添加常用语</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>卡片</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>引起注意</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>打扰一下！</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>沟通板交换（Open Board Format）</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>朗读内容</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>选择符号</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>清空句子</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>重要</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>事物</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>人物</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>疑问</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>社交</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>删除最后一个词</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>使用说明</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>永久免费</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>立即支持</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>编辑按钮</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>编辑模式</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>输入 PIN 码</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>退出编辑模式</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>档案已导出</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>导出档案</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>从相册选择</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>放大显示</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>隐藏按钮</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>隐藏的按钮仍占原位，布局不会变动。</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>档案已导入</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>导入失败</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>导入档案</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>输入你想说的话…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>此设备没有这种语言的语音。你可以在系统设置中安装。</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>搜索语言</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>菜单显示为英文，卡片已翻译。</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>新建档案</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>导出沟通板 (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>沟通板已导出</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>导入沟通板 (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>沟通板已导入为新档案</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. 点按符号，它们会被朗读出来，并收集在顶部。
2. 点按句子栏，朗读整句话。
3. 编辑模式（锁形图标，PIN 7096）：修改按钮、添加照片、管理档案。
4. 所有功能都能离线使用，云同步为可选功能。

Kalvo AAC 永久免费。</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>开始说话吧！</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>欢迎使用 Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>请计算：{a} × {b} = ？</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>家长验证</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>还没有常用语。添加常说的句子，点一下就能朗读。</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>我的常用语</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>保护编辑模式，防止误改</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>档案名称</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>档案</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>移除符号</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>搜索符号</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>按住时长</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>声音提示</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>无痕模式（不从我的用词中学习）</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>音调</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>扫描速度</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>开关扫描</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>各行依次高亮。空格键 = 下一个，回车键 = 选择。外接开关的作用与这两个键相同。</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>在符号下方显示标签</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>立即朗读每个词</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>语速</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>分享码</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>重新显示</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>朗读句子</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>同步完成</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>电子邮箱</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>同步失败</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>下载云端备份</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>上传此档案</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>已登录：{email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>创建账号</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>云同步（可选）</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>你想添加什么？</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN 码错误</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>删除档案</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>要删除档案“{name}”及其沟通板和常用语吗？会保留一份备份。</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>作为新档案</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>文件中的“{name}”在这里已经存在。要将其导入为新档案，还是用它替换现有档案？现有档案会先备份。</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>此档案已存在</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>无法删除最后一个档案。</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>档案已删除</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>重命名档案</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>要用{time}的备份替换“{name}”吗？当前状态会先备份，因此可以撤销。</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>备份已还原</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>还原失败</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>按钮：{count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>备份</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>还没有备份。每次更改后不久会自动创建一份。</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>删除按钮“{name}”？撤销可以恢复它。</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>同时删除页面“{name}”及其上的所有内容</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>无法保存更改，沟通板保持不变。</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>此页面没有空格，未粘贴任何内容。</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>移到页面…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>更改 PIN 码</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>当前 PIN 码</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>新 PIN 码</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>再次输入新 PIN 码</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>新 PIN 码为 4 到 8 位数字。</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>两次输入的新 PIN 码不一致。</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN 码已更改。</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>错误的 PIN 码太多。请在 {seconds} 秒后重试。</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>编辑模式将在 {seconds} 秒后结束</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>继续编辑模式</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>网格大小</translation>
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
        <translation>打开的页面</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>新页面</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>页面名称</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>试听</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>文件夹不能打开它所在的页面。</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>该页面已不存在。</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>此按钮不再打开页面“{name}”后，将没有其他途径通往那里。</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>说话人的性别</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>未设置</translation>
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
        <translation>将“{name}”导入为新档案？</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>打印沟通板</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>所有页面</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>当前页面</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>纸张</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>格子与屏幕相同</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>每页打印在一张纸上</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}，第 {sheet} 张</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>沟通板已保存为 PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>无法打印沟通板</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>使用报告</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 天</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 天</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>最常用的词</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>每天的词数</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>来自主页：{percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>沟通板上从未使用的词</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>清除记录</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>要清除此个人资料的使用记录吗？此操作无法撤销。</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>使用记录已清除</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>无痕模式已开启：不记录词语。</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>此期间没有词语。</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>最近的消息</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>保存为常用语</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>已保存到你的常用语</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>编辑常用语</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>扫描顺序</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>先行后项</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>逐项扫描</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>选择后暂停</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>首次按下开关时才开始扫描</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>停留选择</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>高可见度突出显示</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>此语言需使用电脑键盘及其输入法输入。</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>云端服务器…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>项目地址</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>公钥</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>尚未设置云端服务器。</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>地址必须以 https:// 开头（http:// 仅限本机）。</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>服务器没有响应。</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>这不是 Kalvo 的云端服务器，或者密钥有误。</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>用分享码打开…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>分享码由 8 个字母和数字组成。</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>没有使用此分享码的备份。</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>新的分享码</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>要从云端删除备份“{name}”吗？它的分享码将失效。</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>字母键的顺序</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>按字母顺序</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>最常用的在前</translation>
    </message>
</context>
</TS>
